#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zanbarud {

// UTF-8 of a code point; empty for what is not a character (surrogate halves, beyond U+10FFFF).
std::string EncodeUtf8(int code);

// The characters (code points) of a UTF-8 text: every byte but the continuation bytes.
int CountCharacters(std::string_view text);

// The code point of the UTF-8 character that starts at `at`, with `at` moved past it. −1, and `at` left
// where it was, when the bytes there are not a well-formed character: a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate half, a value beyond U+10FFFF, or `at` at the end.
int DecodeUtf8(std::string_view text, std::size_t& at);

}  // namespace zanbarud
