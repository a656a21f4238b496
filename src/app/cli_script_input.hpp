#pragma once

#include <array>
#include <cstdio>
#include <streambuf>
#include <string>

namespace zanbarud {

// A script's bytes read from a C stream (a named file or the standard input), keeping the system's reason
// when a read fails. An input stream only learns that its input ended; this tells an end from a failure:
// a directory given as the script, an I/O error halfway through.
class ScriptInputBuffer : public std::streambuf {
  public:
    explicit ScriptInputBuffer(std::FILE* file) : file_(file) {}

    // Why reading stopped early ("Is a directory"), or empty while nothing failed.
    const std::string& Failure() const { return failure_; }

  protected:
    int_type underflow() override;

  private:
    std::FILE* file_;
    std::string failure_;
    std::array<char, 1 << 16> buffer_{};
};

}  // namespace zanbarud
