#pragma once

#include <cstdio>
#include <streambuf>

namespace zanbarud {

// A stream buffer that hands every character straight to a C stream (stdout, stderr), which keeps the
// buffer, as std::cout and std::cerr do. The command line writes through it rather than through those: a
// program that includes <iostream> sets up the eight standard streams and the C++ locale at every start,
// the windows' too, which never write to them (about half a megabyte of the start-up's memory).
class StdioBuffer : public std::streambuf {
  public:
    explicit StdioBuffer(std::FILE* file) : file_(file) {}

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    std::FILE* file_;
};

}  // namespace zanbarud
