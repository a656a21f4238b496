// The number helpers take every text a user types and write every figure the program shows. Whatever the
// input, reading must not crash, and a written figure must read back as itself: cells are carried between
// handlers as their texts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/numbers.hpp"
#include "number_text.hpp"

namespace {

using zanbarud::FormatNumber;
using zanbarud::ParseNumber;
using zanbarud::Round2;

[[noreturn]] void Fail(const char* what, double value, const std::string& seen) {
    std::fprintf(stderr, "%s\n  value: %.17g\n  seen:  \"%s\"\n", what, value, seen.c_str());
    std::abort();
}

// A number text whose fraction, when it has one, does not end in a zero.
bool IsPositional(const std::string& text) {
    return zanbarud::IsNumberText(text) && (text.find('.') == std::string::npos || text.back() != '0');
}

std::size_t Decimals(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

void CheckFinite(double value) {
    const std::string text = FormatNumber(value);
    if (!IsPositional(text)) Fail("FormatNumber is not a plain positional number", value, text);

    const std::string again = FormatNumber(ParseNumber(text));
    if (again != text)
        Fail("FormatNumber(ParseNumber(t)) differs from t", value, text + "\" then \"" + again);

    const double rounded = Round2(value);
    if (!std::isfinite(rounded)) Fail("Round2 is not finite", value, FormatNumber(rounded));
    const std::string roundedText = FormatNumber(rounded);
    if (Decimals(roundedText) > 2) Fail("Round2 keeps more than two decimals", value, roundedText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Any text reads as some finite number: 0 without one, the largest double for too many digits.
    const double parsed = ParseNumber(text);
    if (!std::isfinite(parsed)) Fail("ParseNumber is not finite", parsed, std::string(text));
    CheckFinite(parsed);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) CheckFinite(value);
    }
    return 0;
}
