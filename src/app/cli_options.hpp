#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// A bad option or an unknown code on the command line. The dispatcher prints the message on stderr and
// ends with exit status 2; no command writes anything to stdout before it has checked its input.
class CliError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A Gregorian day as given by --date YYYY-MM-DD. (Not the platform's CalendarDate, which counts a day in
// either calendar and carries its weekday; both live in this namespace and must not share a name.)
struct IsoDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Exactly four, two and two digits joined by '-', naming a day that exists (leap years included).
std::optional<IsoDate> ParseIsoDate(std::string_view text);

// Whether the Hijri calendar can place the day (year 1 AH onwards); a --date it cannot is refused.
bool IsHijriDay(const IsoDate& date);

// Those days, for the messages: from 1 Muharram 1 (19 July 622 in the proleptic Gregorian calendar that
// --date is read in) to the last day --date can write. The calendar decides; this only names the range.
inline constexpr std::string_view kHijriDateRange = "from 0622-07-19 to 9999-12-31";

// A whole decimal number: an optional '-' and digits only, nothing around it.
std::optional<long long> ParseWholeNumber(std::string_view text);

// One option a command accepts, named without its leading "--". A flag takes no value; a repeatable
// option may be given several times and keeps every value in order.
struct OptionSpec {
    std::string_view name;
    bool takesValue = true;
    bool repeatable = false;
};

class ParsedOptions {
  public:
    bool Has(std::string_view name) const;
    // The value given to an option, or nothing when it was not given (or is a flag).
    std::optional<std::string> Value(std::string_view name) const;
    // Every value given to a repeatable option, in the order given.
    std::vector<std::string> Values(std::string_view name) const;
    const std::vector<std::string>& Positionals() const { return positionals_; }
    // --date, accepted by every command; nothing when it was not given.
    const std::optional<IsoDate>& Date() const { return date_; }

    // A whole number within [min, max]; throws CliError when missing (Required…) or malformed.
    long long RequiredNumber(std::string_view name, long long min, long long max) const;
    std::optional<long long> OptionalNumber(std::string_view name, long long min, long long max) const;

  private:
    friend ParsedOptions ParseOptions(const std::vector<std::string>&, std::span<const OptionSpec>,
                                      std::size_t);
    std::map<std::string, std::optional<std::string>, std::less<>> values_;
    std::multimap<std::string, std::string, std::less<>> repeated_;
    std::vector<std::string> positionals_;
    std::optional<IsoDate> date_;
};

// Reads "--name value", "--name=value" and "--flag" among the arguments that follow the command name.
// --date is accepted everywhere and validated here. "--" ends the options. Throws CliError for an
// unknown, repeated or value-less option, a malformed date, or more than maxPositionals other arguments.
ParsedOptions ParseOptions(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                           std::size_t maxPositionals = 0);

}  // namespace zanbarud
