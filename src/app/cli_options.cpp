#include "app/cli_options.hpp"

#include <limits>

#include "platform/clock.hpp"
#include "platform/system_calendar.hpp"

namespace zanbarud {
namespace {

constexpr std::string_view kDateOption = "date";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const OptionSpec* FindSpec(std::span<const OptionSpec> specs, std::string_view name) {
    for (const OptionSpec& spec : specs) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

}  // namespace

std::optional<IsoDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(text[i])) return std::nullopt;
    }
    auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    IsoDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (date.year < 1 || !IsValid(DateTime{date.year, date.month, date.day})) return std::nullopt;
    return date;
}

bool IsHijriDay(const IsoDate& date) {
    // Before its first day ICU's calendar counts years 0 and below; a calendar without its data gives 0.
    return SystemCalendar().HijriYear(DateTime{date.year, date.month, date.day}) >= 1;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return std::nullopt;  // 18 digits always fit in a long long
    long long value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

bool ParsedOptions::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

std::optional<std::string> ParsedOptions::Value(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ParsedOptions::Values(std::string_view name) const {
    std::vector<std::string> values;
    const auto [first, last] = repeated_.equal_range(name);
    for (auto it = first; it != last; ++it) values.push_back(it->second);
    return values;
}

std::optional<long long> ParsedOptions::OptionalNumber(std::string_view name, long long min,
                                                       long long max) const {
    const std::optional<std::string> text = Value(name);
    if (!text) return std::nullopt;
    const std::optional<long long> value = ParseWholeNumber(*text);
    if (!value) {
        // Digits that ParseWholeNumber refused can only be too many of them.
        const std::string_view digits = std::string_view(*text).substr(text->rfind('-', 0) == 0 ? 1 : 0);
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
            throw CliError("--" + std::string(name) + " is out of range: " + *text);
        }
        throw CliError("--" + std::string(name) + " needs a whole number, not '" + *text + "'");
    }
    if (*value < min || *value > max) {
        throw CliError("--" + std::string(name) + " must be from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + *text);
    }
    return value;
}

long long ParsedOptions::RequiredNumber(std::string_view name, long long min, long long max) const {
    const std::optional<long long> value = OptionalNumber(name, min, max);
    if (!value) throw CliError("--" + std::string(name) + " is required");
    return *value;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                           std::size_t maxPositionals) {
    static constexpr OptionSpec kDateSpec{kDateOption, true};
    ParsedOptions parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && !IsDigit(arg[1])) {
                throw CliError("unknown option '" + arg + "'");
            }
            if (parsed.positionals_.size() >= maxPositionals) {
                throw CliError("unexpected argument '" + arg + "'");
            }
            parsed.positionals_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionSpec* spec = name == kDateOption ? &kDateSpec : FindSpec(specs, name);
        if (spec == nullptr) throw CliError("unknown option '--" + name + "'");
        if (parsed.Has(name) && !spec->repeatable) throw CliError("--" + name + " is given more than once");
        std::optional<std::string> value;
        if (!spec->takesValue) {
            if (equals != std::string::npos) throw CliError("--" + name + " takes no value");
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
            value = args[++i];
        } else {
            throw CliError("--" + name + " needs a value");
        }
        if (name == kDateOption) {
            parsed.date_ = ParseIsoDate(*value);
            if (!parsed.date_)
                throw CliError("--date needs a real day written YYYY-MM-DD, not '" + *value + "'");
            if (!IsHijriDay(*parsed.date_))
                throw CliError("--date must be a day the Hijri calendar counts, " +
                               std::string(kHijriDateRange) + ", not '" + *value + "'");
        }
        if (spec->repeatable && value) parsed.repeated_.emplace(name, *value);
        parsed.values_.emplace(name, std::move(value));
    }
    return parsed;
}

}  // namespace zanbarud
