#include "model/numbers.hpp"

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

Decimal15 ToDecimal15(double value) {
    Decimal15 d;
    // Exactly what printf's "%.14e" writes (both round the binary value correctly), without its locale and
    // format parsing where the library can, which made this the costliest step of recomputing a window.
    char buffer[40];
    WriteScientific14(value, buffer);
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int n = 0;
    for (; *p != 'e'; ++p) {
        if (IsDigit(*p)) d.digits[n++] = *p;
    }
    d.digits[n] = '\0';
    d.exponent = std::atoi(p + 1);
    return d;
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
    while (i < text.size() && IsDigit(text[i])) {
        anyDigit = true;
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[i] != '0';
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return 0.0;

    std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    if (!ReadFixed(number, value)) {
        // Too many integer digits overflow; a fraction with too many leading zeros underflows.
        value = nonZeroIntegerDigit ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    if (std::fabs(value) < 5e-16) return "0";

    const Decimal15 d = ToDecimal15(value);
    std::string digits(d.digits);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = d.negative ? "-" : "";
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(integerDigits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return out;
}

double Round2(double value) {
    if (!std::isfinite(value) || value == 0.0) return value == 0.0 ? 0.0 : value;

    const Decimal15 d = ToDecimal15(value);
    // Digits kept: those before the point and two after it.
    const int keep = d.exponent + 3;
    if (keep >= 15) {
        // The 15-digit form has no more than two decimals already.
        return ParseNumber(FormatNumber(value));
    }
    if (keep < 0) return 0.0;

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

    const double rounded = static_cast<double>(cents) / 100.0;
    return d.negative ? -rounded : rounded;
}

std::string FormatTwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

std::string FormatFixed2(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    const double rounded = Round2(value);
    if (std::fabs(rounded) >= 1e15) {
        // Beyond 15 digits the cents are not significant; keep the positional form.
        return FormatNumber(rounded) + ".00";
    }
    return WriteFixed2(rounded == 0.0 ? 0.0 : rounded);
}

}  // namespace zanbarud
