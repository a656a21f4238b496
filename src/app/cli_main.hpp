#pragma once

namespace zanbarud {

// The command line: prints the figures asked for and returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace zanbarud
