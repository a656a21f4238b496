#include "app/cli_main.hpp"

#include <exception>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "app/cli_command.hpp"
#include "app/cli_options.hpp"
#include "app/cli_script.hpp"
#include "model/program_version.hpp"

namespace zanbarud {
namespace {

struct CliCommand {
    std::string_view name;
    std::string_view synopsis;  // the options, as shown after the name in the usage
    std::string_view summary;
    CliCommandFunction run;
};

// Add a command by writing cli_<name>.cpp, declaring its function in cli_command.hpp and adding a row.
constexpr CliCommand kCommands[] = {
    {"catalogue", "", "sectors, scales and ranks with their codes (JSON)", RunCatalogueCommand},
    {"params", "--scale S --rank R [--step K]",
     "the RankParameters of a rank (JSON; absent InternalMandate = null; --step 0 or none: no step selected)",
     RunParamsCommand},
    {"rates", "--scale S --rank R --step K", "the MandateRates of a step (JSON; no entry = null)",
     RunRatesCommand},
    {"misc", "[--category C [--sub U [--position P]]]",
     "the miscellaneous catalogue, one category, sub-category or entry (0-based position) (JSON)",
     RunMiscCommand},
    {"ladder", "--scale S --rank R [--rate 5|10|15] [--with-allowance] [--format tsv|csv|json]",
     "the step ladder as its three columns show it (step, basic, net), one row per step (tsv: no header);\n"
     "      --with-allowance adds the cost-of-living allowance at the rate to the net column",
     RunLadderCommand},
    {"step", "--scale S --rank R --step K|all [--rate 5|10|15]",
     "the StepDetails and MandateRates of a step as its cells show them (JSON; \"\" where empty);\n"
     "      --step all gives an array of every step",
     RunStepCommand},
    {"notes", "--scale S --rank R",
     "the allowance notes of the rank's cadre as shown (CR LF kept, byte-exact)", RunNotesCommand},
    {"script", "[FILE] [--time HH:MM:SS]",
     "replays user actions on the windows with fake services (FILE or stdin; status 1 after a bad line)",
     RunScriptCommand},
};

constexpr std::string_view kProgram = "zanbarud";

const CliCommand* FindCommand(std::string_view name) {
    for (const CliCommand& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

void PrintCommandUsage(std::ostream& out, const CliCommand& command) {
    out << "  " << kProgram << ' ' << command.name;
    if (!command.synopsis.empty()) out << ' ' << command.synopsis;
    out << "\n      " << command.summary << '\n';
}

void PrintUsage(std::ostream& out) {
    out << "Usage: zanbarud              opens the window\n"
           "       zanbarud COMMAND [OPTIONS]\n"
           "       zanbarud --version\n\nCommands:\n";
    for (const CliCommand& command : kCommands) PrintCommandUsage(out, command);
    out << "\n"
           "Every command also takes --date YYYY-MM-DD (default: today); its Hijri year chooses the\n"
           "cost-of-living rate when --rate is not given (5% before 1430, 10% in 1430, 15% after it).\n"
           "A scale is given by its ScaleCode and a rank by its own code within the scale (0 for the daily\n"
           "wage, 1 to 7 for the health levels); \"zanbarud catalogue\" lists them.\n"
           "Options are written \"--name value\" or \"--name=value\"; \"zanbarud COMMAND --help\" shows "
           "one.\n"
           "Exit status: 0 on success, 1 when a script had a bad line, 2 for a bad option or an unknown "
           "code.\n";
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(err);
        return kCliUsageError;
    }
    if (IsHelp(args.front())) {
        PrintUsage(out);
        return kCliSuccess;
    }
    if (args.front() == "--version") {
        out << kProgram << ' ' << kProgramVersion << '\n';
        return kCliSuccess;
    }
    const CliCommand* command = FindCommand(args.front());
    if (command == nullptr) {
        err << kProgram << ": unknown command '" << args.front() << "'; " << kProgram
            << " --help lists the commands\n";
        return kCliUsageError;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const std::string& arg : rest) {
        if (arg == "--") break;
        if (IsHelp(arg)) {
            out << "Usage:\n";
            PrintCommandUsage(out, *command);
            out << "  Also takes --date YYYY-MM-DD.\n";
            return kCliSuccess;
        }
    }
    try {
        return command->run(rest, out, err);
    } catch (const CliError& e) {
        err << kProgram << ' ' << command->name << ": " << e.what() << '\n';
        return kCliUsageError;
    } catch (const std::exception& e) {
        err << kProgram << ' ' << command->name << ": internal error: " << e.what() << '\n';
        return 1;
    }
}

int RunCommandLine(int argc, char** argv) {
#ifdef _WIN32
    // The output is exactly the bytes a command writes (the notes keep their CR LF); a text-mode stdout
    // would turn every LF into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return RunCommandLine(args, std::cout, std::cerr);
}

}  // namespace zanbarud
