/*
 * Answers the dates outside the built-in table: Gregorian ones by day arithmetic, Hijri ones
 * through the lookup that SetEngineHijriDate installs. Until one is installed, those Hijri dates
 * come out as zeros.
 */
#include "platform/intl_calendar.hpp"

#include "platform/clock.hpp"

namespace zanbarud {

namespace {

constinit EngineHijriDate engineHijriDate = nullptr;

}  // namespace

void SetEngineHijriDate(EngineHijriDate lookup) { engineHijriDate = lookup; }

CalendarDate IntlCalendar::ConvertBeyondTable(std::int64_t milliseconds, CalendarKind kind) const {
    const int dayOfWeek = DayOfWeekOfEpochDay(EpochDay(milliseconds));
    if (kind == CalendarKind::Gregorian) {
        const DateTime day = FromEpochMilliseconds(milliseconds);
        return CalendarDate{day.year, day.month, day.day, dayOfWeek};
    }
    const int packed = engineHijriDate != nullptr ? engineHijriDate(static_cast<double>(milliseconds)) : 0;
    if (packed <= 0) return {};
    // 14460915 splits into year 1446, month 9 and day 15.
    return CalendarDate{packed / 10000, packed / 100 % 100, packed % 100, dayOfWeek};
}

}  // namespace zanbarud
