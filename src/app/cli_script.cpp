#include "app/cli_script.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>

#include "app/cli_command.hpp"
#include "app/cli_options.hpp"
#include "app/cli_script_input.hpp"

namespace zanbarud {
namespace {

// One or two digits, nothing else; −1 otherwise.
int ClockField(std::string_view text, bool exactlyTwo) {
    if (text.empty() || text.size() > 2 || (exactlyTwo && text.size() != 2)) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The clock's start: the date and the time given, each part not given taken from now.
DateTime StartTime(const ParsedOptions& options) {
    DateTime start = SystemClock().Now();
    if (const std::optional<IsoDate>& date = options.Date()) {
        start.year = date->year;
        start.month = date->month;
        start.day = date->day;
    }
    if (const std::optional<std::string> text = options.Value("time")) {
        const std::optional<ClockTime> time = ParseClockTime(*text);
        if (!time) throw CliError("--time needs HH:MM:SS on the 24-hour clock, not '" + *text + "'");
        start.hour = time->hour;
        start.minute = time->minute;
        start.second = time->second;
        start.millisecond = 0;
    }
    return start;
}

int RunOn(std::istream& script, const DateTime& start, std::ostream& out, std::ostream& err) {
    ScriptSession session(start, out, err);
    if (session.runner.Stopped()) return kCliSuccess;
    return session.runner.Run(script);
}

// A script from a C stream; a read that failed is an error that names the script and says why, even
// after the lines before it have run.
int RunOn(std::FILE* file, const std::string& shown, const DateTime& start, std::ostream& out,
          std::ostream& err) {
    ScriptInputBuffer buffer(file);
    std::istream script(&buffer);
    const int status = RunOn(script, start, out, err);
    if (!buffer.Failure().empty()) throw CliError("cannot read " + shown + ": " + buffer.Failure());
    return status;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The script named FILE, or the standard input: the stream given, or the process's own when none is.
int RunScriptOn(const std::vector<std::string>& args, std::istream* in, std::ostream& out,
                std::ostream& err) {
    static constexpr OptionSpec kOptions[] = {{"time"}};
    const ParsedOptions options = ParseOptions(args, kOptions, 1);
    const DateTime start = StartTime(options);
    const std::vector<std::string>& files = options.Positionals();
    constexpr std::string_view kStandardInput = "the standard input";
    if (files.empty() || files.front() == "-") {
        if (in == nullptr) return RunOn(stdin, std::string(kStandardInput), start, out, err);
        const int status = RunOn(*in, start, out, err);
        if (in->bad()) throw CliError("cannot read " + std::string(kStandardInput));
        return status;
    }
    const std::string shown = "the script '" + files.front() + "'";
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(files.front().c_str(), "rb"));
    if (!file) throw CliError("cannot read " + shown + ": " + std::strerror(errno));
    return RunOn(file.get(), shown, start, out, err);
}

}  // namespace

ScriptSession::ScriptSession(const DateTime& start, std::ostream& out, std::ostream& err)
    : fakes(start), runner(app, fakes, out, err) {
    program.Start();
}

std::optional<ClockTime> ParseClockTime(std::string_view text) {
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find(':', first + 1);
    ClockTime time;
    time.hour = ClockField(text.substr(0, first), false);
    time.minute = ClockField(text.substr(first + 1, second - first - 1), true);
    time.second = second == std::string_view::npos ? 0 : ClockField(text.substr(second + 1), true);
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
        time.second > 59) {
        return std::nullopt;
    }
    return time;
}

int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return RunScriptOn(args, &in, out, err);
}

int RunScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunScriptOn(args, nullptr, out, err);
}

}  // namespace zanbarud
