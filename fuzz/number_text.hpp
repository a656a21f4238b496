// What a figure looks like when the number helpers or the fixed two-decimal patterns have written it.
#pragma once

#include <cstddef>
#include <string_view>

namespace zanbarud {

// An optional minus, digits, and an optional point followed by digits.
inline bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    const std::size_t fraction = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i > fraction;
}

}  // namespace zanbarud
