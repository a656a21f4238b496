#pragma once

#include <memory>

#include "platform/calendar.hpp"

namespace zanbarud {

// The calendar through ICU: Hijri as Umm al-Qura (the official Saudi calendar), Gregorian, both read with
// Latin digits. The wall-clock fields are taken as they are (the conversion runs in GMT), so the result
// never depends on the machine's time zone. Without ICU data every conversion gives zeros.
class IcuCalendar : public Calendar {
  public:
    IcuCalendar();
    ~IcuCalendar() override;

    CalendarDate Convert(const DateTime& dateTime, CalendarKind kind) const override;
    // Whether both calendars could be created.
    bool Ok() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zanbarud
