#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zanbarud {

inline constexpr int kCliSuccess = 0;
inline constexpr int kCliUsageError = 2;

// A command receives the arguments after its own name and writes its result to out. It reports a bad
// option or an unknown code by throwing CliError (cli_options.hpp) before it has written anything.
using CliCommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err);

// One per file cli_<name>.cpp; each is listed in the command table of cli_main.cpp.
int RunCatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunParamsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRatesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunMiscCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunLadderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunStepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunNotesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCareerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunFindCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zanbarud
