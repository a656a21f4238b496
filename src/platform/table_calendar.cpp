/*
 * Converts a date in either calendar, from the built-in table where it covers the day and
 * otherwise through the derived class's ConvertBeyondTable.
 */
#include "platform/table_calendar.hpp"

#include <optional>

#include "platform/umm_al_qura_table.hpp"

namespace zanbarud {

CalendarDate TableCalendar::Convert(const DateTime& dateTime, CalendarKind kind) const {
    const std::int64_t milliseconds = ToEpochMilliseconds(dateTime);
    // The lookup is made for Gregorian dates too, since it decides which path answers and supplies
    // the weekday.
    if (const std::optional<CalendarDate> hijri = UmmAlQuraDate(EpochDay(milliseconds))) {
        if (kind == CalendarKind::Hijri) return *hijri;
        const DateTime day = FromEpochMilliseconds(milliseconds);
        return CalendarDate{day.year, day.month, day.day, hijri->dayOfWeek};
    }
    return ConvertBeyondTable(milliseconds, kind);
}

}  // namespace zanbarud
