#include "app/cli_script_input.hpp"

#include <cerrno>
#include <cstring>
#include <ios>

namespace zanbarud {

ScriptInputBuffer::int_type ScriptInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // The failure reaches the stream as an exception, which turns it bad rather than ended: the line the
    // failure cut short is then not taken for the script's last line.
    if (!failure_.empty()) throw std::ios_base::failure(failure_);
    errno = 0;
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (std::ferror(file_)) failure_ = errno != 0 ? std::strerror(errno) : "read error";
    if (got == 0) {
        if (!failure_.empty()) throw std::ios_base::failure(failure_);
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

}  // namespace zanbarud
