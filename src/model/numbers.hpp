#pragma once

#include <string>
#include <string_view>

namespace zanbarud {

// Shown wherever a figure is not a finite number (an overflow from an absurd input, say), so that a
// cell never reads "inf" or "nan". Read back through ParseNumber it gives 0, like any other non-number.
inline constexpr std::string_view kNotANumberText = "خطأ";

// The longest leading number of a text: blanks skipped, an optional sign, digits, at most one decimal
// point and more digits. No exponent. A text without a leading number reads 0; a run of digits too large
// for a double reads as the largest finite double of its sign.
double ParseNumber(std::string_view text);

// The general text form: no thousands separator, a point only with a fraction, no trailing zeros, at most
// 15 significant digits, never an exponent, so that ParseNumber reads it back to the same 15 digits.
std::string FormatNumber(double value);

// Two decimals, taken from the value as its 15-digit decimal form shows it, a half going to the even cent.
double Round2(double value);

// The fixed pattern "00": at least two digits (step numbers).
std::string FormatTwoDigits(long long value);

// The fixed pattern "0.00": exactly two decimals (the ladder's net salaries).
std::string FormatFixed2(double value);

}  // namespace zanbarud
