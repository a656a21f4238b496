#pragma once

#include <cstdint>

#include "platform/calendar.hpp"

namespace zanbarud {

// A calendar that reads every date of the built-in Umm al-Qura table itself (1882 to 2174) and asks a
// fuller calendar, ConvertBeyondTable, only for the dates outside it. Within the table both calendars are
// plain arithmetic; the Gregorian one is proleptic there, as every full calendar is after 1582.
class TableCalendar : public Calendar {
  public:
    CalendarDate Convert(const DateTime& dateTime, CalendarKind kind) const final;

  protected:
    // A date outside the table, from its wall-clock milliseconds since 1970; all zeros when it cannot.
    virtual CalendarDate ConvertBeyondTable(std::int64_t epochMilliseconds, CalendarKind kind) const = 0;
};

}  // namespace zanbarud
