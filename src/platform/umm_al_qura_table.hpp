#pragma once

#include <cstdint>
#include <optional>

#include "platform/calendar.hpp"

namespace zanbarud {

// The Umm al-Qura calendar as ICU 72 holds it: the length of every month from 1300 AH to 1600 AH
// (12 November 1882 to 25 November 2174). Reading a date from it needs neither ICU's data nor its start-up,
// so the clock line and the cost-of-living year come for free; dates outside it are ICU's to convert.
inline constexpr int kUmmAlQuraFirstYear = 1300;
inline constexpr int kUmmAlQuraLastYear = 1600;

// The Hijri date of a day counted from 1970-01-01 (see EpochDay), or nothing outside the table.
std::optional<CalendarDate> UmmAlQuraDate(std::int64_t daysSinceEpoch);

}  // namespace zanbarud
