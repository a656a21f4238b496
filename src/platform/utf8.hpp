#pragma once

#include <string>

namespace zanbarud {

// UTF-8 of a code point; empty for what is not a character (surrogate halves, beyond U+10FFFF).
std::string EncodeUtf8(int code);

}  // namespace zanbarud
