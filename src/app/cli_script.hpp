#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// `zanbarud script [FILE] [--date D] [--time T]`: starts the program's windows on fake services with the
// clock standing at the given date and time (default: now) and replays the actions of FILE, or of the
// standard input when FILE is absent or "-". Returns 0, 1 when some line could not be run, or throws
// CliError for a bad option or an unreadable file.
int RunScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the stream read in place of the standard input.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "H:MM", "HH:MM", "H:MM:SS" or "HH:MM:SS" on the 24-hour clock.
std::optional<ClockTime> ParseClockTime(std::string_view text);

}  // namespace zanbarud
