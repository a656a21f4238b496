#pragma once

#include <cstdint>

#include "platform/table_calendar.hpp"

namespace zanbarud {

// The calendar of the WebAssembly build, which has no ICU of its own: the built-in table, and beyond its
// years the JavaScript engine's Intl Umm al-Qura calendar (the browser's or node's). Gregorian dates are
// proleptic Gregorian throughout.
// The engine's Umm al-Qura date of a moment as year × 10000 + month × 100 + day, 0 when it has none. The
// platform layer knows no engine: the programs that run on one install its lookup (web/engine).
using EngineHijriDate = int (*)(double epochMilliseconds);
void SetEngineHijriDate(EngineHijriDate lookup);

class IntlCalendar : public TableCalendar {
  protected:
    CalendarDate ConvertBeyondTable(std::int64_t epochMilliseconds, CalendarKind kind) const override;
};

}  // namespace zanbarud
