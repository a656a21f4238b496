/*
 * Passes stream output on to a C FILE with no put area of its own, so characters go through
 * overflow or xsputn and a flush becomes fflush.
 */
#include "app/cli_stdio_buffer.hpp"

namespace zanbarud {

StdioBuffer::int_type StdioBuffer::overflow(int_type c) {
    // An eof argument carries no character: nothing is written and a non-eof value reports
    // success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
}

std::streamsize StdioBuffer::xsputn(const char* text, std::streamsize count) {
    return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
}

int StdioBuffer::sync() { return std::fflush(file_) == 0 ? 0 : -1; }

}  // namespace zanbarud
