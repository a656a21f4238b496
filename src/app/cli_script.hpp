#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_script_runner.hpp"
#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/fakes.hpp"
#include "ui/program.hpp"

namespace zanbarud {

// `zanbarud script [FILE] [--date D] [--time T]`: starts the program's windows on fake services with the
// clock standing at the given date and time (default: now) and replays the actions of FILE, or of the
// standard input when FILE is absent or "-". Returns 0, 1 when some line could not be run, or throws
// CliError for a bad option or a script that cannot be read (a directory, no permission, or a read error
// midway, reported after the lines before it have run).
int RunScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the stream read in place of the standard input.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The windows a script drives: the program started on fake services with the clock at `start`, and the
// runner that takes the script's lines, listening from before the start-up so that whatever the start-up
// itself shows is printed too.
struct ScriptSession {
    ScriptSession(const DateTime& start, std::ostream& out, std::ostream& err);

    // In this order, so that the windows go before the services and the desktop they use.
    Application app;
    FakeServices fakes;
    Program program{app, fakes.services};
    ScriptRunner runner;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "H:MM", "HH:MM", "H:MM:SS" or "HH:MM:SS" on the 24-hour clock.
std::optional<ClockTime> ParseClockTime(std::string_view text);

}  // namespace zanbarud
