#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zanbarud {

// The command line: prints the figures asked for and returns the exit status (0, or 2 for a bad option
// or an unknown code).
int RunCommandLine(int argc, char** argv);

// The same with the arguments after the program name and the streams to write to, so that tests and
// other front ends can run it in-process.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zanbarud
