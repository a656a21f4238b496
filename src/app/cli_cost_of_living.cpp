#include "app/cli_cost_of_living.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "pay/cost_of_living.hpp"
#include "platform/clock.hpp"
#include "platform/system_calendar.hpp"

namespace zanbarud {
namespace {

// "5, 10 or 15": the item data of the rate list, for the message about a bad --rate.
std::string AcceptedRates(const std::vector<CostOfLivingEntry>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += i + 1 == entries.size() ? " or " : ", ";
        text += std::to_string(entries[i].ItemData);
    }
    return text;
}

// The Hijri (Umm al-Qura) year of a day. Throws std::runtime_error when the calendar cannot convert (ICU
// without its data), since a year of 0 would silently choose the lowest rate.
int HijriYearAt(const DateTime& dateTime) {
    // A calendar that cannot convert gives year 0; asking it first whether ICU is there would load ICU's
    // data even for the days its built-in table answers.
    const int year = SystemCalendar().HijriYear(dateTime);
    if (year <= 0) throw std::runtime_error("the Hijri calendar is not available (ICU data missing?)");
    return year;
}

int HijriYearOf(const IsoDate& date) { return HijriYearAt(DateTime{date.year, date.month, date.day}); }

}  // namespace

double RequireCostOfLivingRate(const ParsedOptions& options) {
    const std::vector<CostOfLivingEntry> entries = ListCostOfLivingEntries();
    if (const std::optional<std::string> text = options.Value("rate")) {
        for (const CostOfLivingEntry& entry : entries) {
            if (*text == std::to_string(entry.ItemData)) return CostOfLivingRateOf(entry.ItemData);
        }
        throw CliError("--rate must be " + AcceptedRates(entries) + " (percent), not '" + *text + "'");
    }
    const int year = options.Date() ? HijriYearOf(*options.Date()) : HijriYearAt(SystemClock().Now());
    const int index = DefaultCostOfLivingIndex(year);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        throw std::runtime_error("no rate entry at position " + std::to_string(index));
    return CostOfLivingRateOf(entries[static_cast<std::size_t>(index)].ItemData);
}

}  // namespace zanbarud
