#pragma once

#include <string>
#include <string_view>

namespace zanbarud {

// UTF-8 of a code point; empty for what is not a character (surrogate halves, beyond U+10FFFF).
std::string EncodeUtf8(int code);

// The characters (code points) of a UTF-8 text: every byte but the continuation bytes.
int CountCharacters(std::string_view text);

}  // namespace zanbarud
