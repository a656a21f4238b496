#include "app/cli_main.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <ostream>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "app/cli_command.hpp"
#include "app/cli_options.hpp"
#include "app/cli_script.hpp"
#include "app/cli_stdio_buffer.hpp"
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
    {"step", "--scale S --rank R --step K|all [--rate 5|10|15] [--explain]",
     "the StepDetails and MandateRates of a step as its cells show them (JSON; \"\" where empty);\n"
     "      --step all gives an array of every step; --explain adds how each figure was made",
     RunStepCommand},
    {"notes", "--scale S --rank R",
     "the allowance notes of the rank's cadre as shown (CR LF kept, byte-exact)", RunNotesCommand},
    {"career",
     "--scale S --rank R --step K --years N [--service Y] [--promote YEAR:RANK]... [--rate 5|10|15]\n"
     "      [--format tsv|csv|json]",
     "the career projection year by year: one step up a year, then any promotion planned for that year;\n"
     "      json adds the service years and the retirement pension at the end",
     RunCareerCommand},
    {"find", "--basic A [--within T] [--format tsv|csv|json]",
     "every rank and step of the five sectors whose basic salary is A, or within T of it", RunFindCommand},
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
           "Options are written \"--name value\" or \"--name=value\", before or after the command's name;\n"
           "\"zanbarud COMMAND --help\" shows one command. --date takes the days the Hijri calendar counts,\n"
        << kHijriDateRange
        << ".\n"
           "Exit status: 0 on success, 1 when a script had a bad line or the output could not be written,\n"
           "2 for a bad option, an unknown code or a script that cannot be read.\n";
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// The GNU form: name and version, the copyright, the licence and its warranty line.
void PrintVersion(std::ostream& out) {
    out << kProgram << ' ' << kProgramVersion
        << "\n"
           "Copyright (C) 2026 The Zanbarud project\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Where the command's name stands: the first argument that names a command, so that options may come
// before it ("zanbarud --date 2008-01-01 step …"). No option's value is ever a command's name. The search
// ends at "--": what follows it is positional (a script file may well be called "notes").
std::size_t CommandPosition(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (FindCommand(args[i]) != nullptr) return i;
    }
    return args.size();
}

// For the message when no command is named: the first argument that is neither an option nor, by its
// place after one, an option's value.
const std::string* FirstNonOption(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind('-', 0) != 0) return &arg;
        if (arg.find('=') == std::string::npos && i + 1 < args.size() && args[i + 1].rfind('-', 0) != 0) ++i;
    }
    return nullptr;
}

int RunArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(err);
        return kCliUsageError;
    }
    if (args.front() == "--version") {
        PrintVersion(out);
        return kCliSuccess;
    }
    const std::size_t position = CommandPosition(args);
    if (position == args.size()) {
        if (std::find_if(args.begin(), args.end(), IsHelp) != args.end()) {
            PrintUsage(out);
            return kCliSuccess;
        }
        const std::string* unknown = FirstNonOption(args);
        err << kProgram << ": ";
        if (unknown != nullptr) {
            err << "unknown command '" << *unknown << "'";
        } else {
            err << "no command given";
        }
        err << "; " << kProgram << " --help lists the commands\n";
        return kCliUsageError;
    }
    const CliCommand* command = FindCommand(args[position]);
    // The command sees its options in the order given, those before its name first.
    std::vector<std::string> rest(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(position));
    rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(position) + 1, args.end());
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

constexpr std::string_view kLostOutput = ": the output could not be written";

int CloseDescriptor(int fd) {
#ifdef _WIN32
    return _close(fd);
#else
    return close(fd);
#endif
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const int status = RunArguments(args, out, err);
    // Output that never arrived is no success, whether it failed while the command wrote or only now, when
    // the last of it leaves the buffer.
    if (!out.flush()) {
        err << kProgram << kLostOutput << '\n';
        return status == kCliUsageError ? status : 1;
    }
    return status;
}

int RunCommandLine(int argc, char** argv) {
#ifdef _WIN32
    // The output is exactly the bytes a command writes (the notes keep their CR LF); a text-mode stdout
    // would turn every LF into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    StdioBuffer outBuffer(stdout);
    StdioBuffer errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err.setf(std::ios::unitbuf);
    const int status = RunCommandLine(args, out, err);
    if (out.fail()) return status;  // said already
    // Closing is the last chance for a write to fail (a file system that reports only then). The stream
    // stays open, empty, for whatever flushes it at exit; only its descriptor goes. A descriptor that was
    // never open is no failure when nothing was written to it: a write would have failed above.
    errno = 0;
    if (std::fflush(stdout) != 0 || (CloseDescriptor(fileno(stdout)) != 0 && errno != EBADF)) {
        err << kProgram << kLostOutput << ": " << std::strerror(errno) << '\n';
        return status == kCliUsageError ? status : 1;
    }
    return status;
}

}  // namespace zanbarud
