#pragma once

#include <cstdint>
#include <memory>

#include "platform/table_calendar.hpp"

namespace zanbarud {

// The calendar through ICU: Hijri as Umm al-Qura (the official Saudi calendar), Gregorian, both read with
// Latin digits. The wall-clock fields are taken as they are (the conversion runs in GMT), so the result
// never depends on the machine's time zone. Dates from 1882 to 2174 come from a table of ICU's own Umm
// al-Qura month lengths, without ICU; the others from ICU, and without ICU data they give zeros.
class IcuCalendar : public TableCalendar {
  public:
    IcuCalendar();
    ~IcuCalendar() override;

    // Whether both of ICU's calendars could be created.
    bool Ok() const;
    // Through ICU whatever the date: the reference the table is checked against.
    CalendarDate ConvertWithIcu(std::int64_t epochMilliseconds, CalendarKind kind) const;

  protected:
    CalendarDate ConvertBeyondTable(std::int64_t epochMilliseconds, CalendarKind kind) const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zanbarud
