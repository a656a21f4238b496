#include "model/numbers.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zanbarud {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite, non-zero value as its 15 significant digits and the decimal exponent of the first one:
// value = 0.d1d2…d15 × 10^(exponent + 1).
struct Decimal15 {
    bool negative = false;
    char digits[16] = {};
    int exponent = 0;
};

// The library's floating-point conversions where it has them; otherwise the C library's, which round just
// as correctly (both give the exact nearest decimal) but cost more: they read the locale and a format text.
// The WebAssembly build's C++ library has no floating-point std::to_chars or std::from_chars.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ZANBARUD_LIBRARY_CONVERTS_DOUBLES 1
#endif

// "%.14e": one digit, the point, 14 more, then the exponent.
void WriteScientific14(double value, char (&buffer)[40]) {
#ifdef ZANBARUD_LIBRARY_CONVERTS_DOUBLES
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
    *written.ptr = '\0';
#else
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
#endif
}

// "%.2f" of a value below 1e15 in magnitude.
std::string WriteFixed2(double value) {
    char buffer[64];
#ifdef ZANBARUD_LIBRARY_CONVERTS_DOUBLES
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, written.ptr);
#else
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
#endif
}

// A run of digits with at most one point, read to the nearest double; false when it lies beyond the
// doubles' range (too large, or so small that it reads 0).
bool ReadFixed(std::string_view number, double& value) {
#ifdef ZANBARUD_LIBRARY_CONVERTS_DOUBLES
    const auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return result.ec != std::errc::result_out_of_range;
#else
    const std::string text(number);
    errno = 0;
    value = std::strtod(text.c_str(), nullptr);
    // strtod also says ERANGE for a subnormal result, which from_chars reads without complaint.
    return !(errno == ERANGE && (value == 0.0 || std::isinf(value)));
#endif
}

// 10^0 to 10^22: the powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMostExactPlaces = 22;
constexpr long long kPowersOfTen[] = {1,
                                      10,
                                      100,
                                      1000,
                                      10000,
                                      100000,
                                      1000000,
                                      10000000,
                                      100000000,
                                      1000000000,
                                      10000000000,
                                      100000000000,
                                      1000000000000,
                                      10000000000000,
                                      100000000000000,
                                      1000000000000000};
constexpr long long kFifteenDigitLimit = kPowersOfTen[15];

// A value that is a decimal of at most 15 significant digits: digits · 10^-places.
struct ShortDecimal {
    bool negative = false;
    long long digits = 0;
    int places = 0;
};

// Salaries, allowances, rates and cents are decimals of a few digits, and such a value needs no general
// conversion. A decimal of at most 15 significant digits read to the nearest double writes back as the
// same decimal at 15 digits (DBL_DIG is 15 for that reason). An integer below 10^15 and a power of ten up
// to 10^22 are both exact doubles, so their quotient is the decimal n·10^-places rounded correctly, by one
// division; when it is the value itself, n·10^-places is the value's 15-digit form. The places are tried
// from 0 up, as long as the scaled value stays below 10^15; a value no short decimal reads to gives false.
// The value is finite and not zero.
bool FindShortDecimal(double value, ShortDecimal& decimal) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < static_cast<double>(kFifteenDigitLimit))) return false;
    for (int k = 0; k <= kMostExactPlaces; ++k) {
        const double scaled = magnitude * kExactPowersOfTen[k];
        if (scaled >= static_cast<double>(kFifteenDigitLimit)) return false;
        // Only a candidate: the division below decides.
        const double whole = static_cast<double>(static_cast<long long>(scaled + 0.5));
        if (whole / kExactPowersOfTen[k] == magnitude) {
            decimal.negative = std::signbit(value);
            decimal.digits = static_cast<long long>(whole);
            decimal.places = k;
            return true;
        }
    }
    return false;
}

// Below 10^-3, where Round2 gives 0 (its 15-digit form has no digit before the cents' last but one).
bool BelowOneThousandth(const ShortDecimal& d) {
    return d.places >= 3 && (d.places - 3 >= 15 || d.digits < kPowersOfTen[d.places - 3]);
}

// At least 10^12, where the 15-digit form has two decimals at most and Round2 keeps the value itself.
bool AtLeastTenToTwelve(const ShortDecimal& d) {
    return d.places <= 2 && d.digits >= kPowersOfTen[12 + d.places];
}

// Round2's cents of a short decimal not below 10^-3 (so with at most 17 places): its 15-digit form is its
// digits and zeros, so the dropped digits are the remainder below the cents, a half going to the even cent.
long long ShortDecimalCents(const ShortDecimal& d) {
    if (d.places <= 2) return d.digits * kPowersOfTen[2 - d.places];
    const long long unit = kPowersOfTen[d.places - 2];
    long long cents = d.digits / unit;
    const long long dropped = d.digits % unit;
    if (dropped > unit / 2 || (dropped == unit / 2 && cents % 2 == 1)) ++cents;
    return cents;
}

// n · 10^-places with exactly `places` decimals and at least one digit before the point, as printf writes
// it; no sign for 0.
std::string WriteDecimal(unsigned long long n, int places, bool negative) {
    char reversed[48];
    int count = 0;
    const int leastLength = places > 0 ? places + 2 : 1;
    const bool minus = negative && n != 0;
    for (; n > 0 || count < leastLength; n /= 10) {
        if (count == places && places > 0) reversed[count++] = '.';
        reversed[count++] = static_cast<char>('0' + n % 10);
    }
    if (minus) reversed[count++] = '-';
    std::string out(reversed, static_cast<std::size_t>(count));
    std::reverse(out.begin(), out.end());
    return out;
}

// The general 15-digit form, of any finite value that is not zero.
Decimal15 ToDecimal15(double value) {
    Decimal15 d;
    d.negative = std::signbit(value);
    // Exactly what printf's "%.14e" writes (both round the binary value correctly), without its locale and
    // format parsing where the library can, which made this the costliest step of recomputing a window.
    char buffer[40];
    WriteScientific14(value, buffer);
    const char* p = buffer + (d.negative ? 1 : 0);
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (IsDigit(*p)) d.digits[count++] = *p;
    }
    d.digits[count] = '\0';
    ++p;
    const bool negativeExponent = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int exponent = 0;
    for (; IsDigit(*p); ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negativeExponent ? -exponent : exponent;
    return d;
}

// Round2's cents of a 15-digit form with `keep` (0 to 14) of its digits before the cents' end.
long long RoundedCents(const Decimal15& d, int keep) {
    long long cents = 0;
    for (int k = 0; k < keep; ++k) cents = cents * 10 + (d.digits[k] - '0');

    // Compare the dropped digits with one half of a cent.
    int compare = 0;
    if (d.digits[keep] > '5') {
        compare = 1;
    } else if (d.digits[keep] < '5') {
        compare = -1;
    } else {
        for (int k = keep + 1; k < 15; ++k) {
            if (d.digits[k] != '0') {
                compare = 1;
                break;
            }
        }
    }
    if (compare > 0 || (compare == 0 && cents % 2 == 1)) ++cents;
    return cents;
}

}  // namespace

double ParseNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool anyDigit = false;
    bool nonZeroIntegerDigit = false;
    // The digits as an integer, while it stays below 10^15, and the number of decimals: when both fit, the
    // integer and the power of ten below it are exact doubles, and their quotient, one correctly rounded
    // division, is the nearest double to the decimal, as a full conversion reads it.
    long long digits = 0;
    int places = 0;
    bool fewDigits = true;
    const auto take = [&](char c) {
        anyDigit = true;
        if (digits >= kFifteenDigitLimit / 10) {
            fewDigits = false;
        } else {
            digits = digits * 10 + (c - '0');
        }
    };
    while (i < text.size() && IsDigit(text[i])) {
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[i] != '0';
        take(text[i]);
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            take(text[i]);
            ++places;
            ++i;
        }
    }
    if (!anyDigit) return 0.0;

    double value = 0.0;
    if (fewDigits && places <= kMostExactPlaces) {
        value = static_cast<double>(digits) / kExactPowersOfTen[places];
    } else if (!ReadFixed(text.substr(start, i - start), value)) {
        // Too many integer digits overflow; a fraction with too many leading zeros underflows.
        value = nonZeroIntegerDigit ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    if (std::fabs(value) < 5e-16) return "0";

    ShortDecimal shortForm;
    if (FindShortDecimal(value, shortForm)) {
        // The fewest places: no zero ends the fraction.
        while (shortForm.places > 0 && shortForm.digits % 10 == 0) {
            shortForm.digits /= 10;
            --shortForm.places;
        }
        return WriteDecimal(static_cast<unsigned long long>(shortForm.digits), shortForm.places,
                            shortForm.negative);
    }

    const Decimal15 d = ToDecimal15(value);
    int significant = 15;
    while (significant > 1 && d.digits[significant - 1] == '0') --significant;

    // The text is made at its final length, of zeros (those before the digits of a small value and after
    // those of a large one), and the sign, the digits and the point are written over them.
    const int integerDigits = d.exponent + 1;
    const int sign = d.negative ? 1 : 0;
    int length = 0;
    int firstDigit = 0;
    int point = -1;
    if (integerDigits <= 0) {
        length = 2 - integerDigits + significant;
        firstDigit = 2 - integerDigits;
        point = 1;
    } else if (integerDigits >= significant) {
        length = integerDigits;
    } else {
        length = significant + 1;
        point = integerDigits;
    }
    std::string out(static_cast<std::size_t>(sign + length), '0');
    if (d.negative) out[0] = '-';
    if (point >= 0) out[static_cast<std::size_t>(sign + point)] = '.';
    for (int k = 0, at = sign + firstDigit; k < significant; ++k, ++at) {
        if (at == sign + point) ++at;
        out[static_cast<std::size_t>(at)] = d.digits[k];
    }
    return out;
}

double Round2(double value) {
    if (!std::isfinite(value) || value == 0.0) return value == 0.0 ? 0.0 : value;

    ShortDecimal shortForm;
    if (FindShortDecimal(value, shortForm)) {
        if (BelowOneThousandth(shortForm)) return 0.0;
        // Whole cents already.
        if (shortForm.places <= 2) return value;
        const double rounded = static_cast<double>(ShortDecimalCents(shortForm)) / 100.0;
        return shortForm.negative ? -rounded : rounded;
    }

    const Decimal15 d = ToDecimal15(value);
    // Digits kept: those before the point and two after it.
    const int keep = d.exponent + 3;
    if (keep >= 15) {
        // The 15-digit form has no more than two decimals already.
        return ParseNumber(FormatNumber(value));
    }
    if (keep < 0) return 0.0;

    const double rounded = static_cast<double>(RoundedCents(d, keep)) / 100.0;
    return d.negative ? -rounded : rounded;
}

std::string FormatTwoDigits(long long value) {
    // "%02lld": the minus sign counts towards the two places.
    if (value >= 0 && value < 10) return std::string{'0', static_cast<char>('0' + value)};
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return WriteDecimal(magnitude, 0, value < 0);
}

std::string FormatFixed2(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    if (value == 0.0) return "0.00";
    // Below 10^12, Round2's cents written as they are, rather than divided by 100 and converted back: the
    // quotient lies within 10^-4 of the decimal there, far less than half a cent, so "%.2f" writes the
    // same. Above, the double's own digits may differ from the decimal's in the cents, and printf's are
    // what is shown.
    ShortDecimal shortForm;
    if (FindShortDecimal(value, shortForm)) {
        if (BelowOneThousandth(shortForm)) return "0.00";
        if (!AtLeastTenToTwelve(shortForm)) {
            return WriteDecimal(static_cast<unsigned long long>(ShortDecimalCents(shortForm)), 2,
                                shortForm.negative);
        }
    } else {
        const Decimal15 d = ToDecimal15(value);
        const int keep = d.exponent + 3;
        if (keep < 0) return "0.00";
        if (keep < 15)
            return WriteDecimal(static_cast<unsigned long long>(RoundedCents(d, keep)), 2, d.negative);
    }

    const double rounded = Round2(value);
    if (std::fabs(rounded) >= 1e15) {
        // Beyond 15 digits the cents are not significant; keep the positional form.
        return FormatNumber(rounded) + ".00";
    }
    return WriteFixed2(rounded);
}

}  // namespace zanbarud
