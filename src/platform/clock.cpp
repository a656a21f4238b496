/*
 * Converts between the fields of a wall-clock time and a count of milliseconds from 1970-01-01,
 * and reads the machine's local time into the same fields. The day goes through the chrono
 * calendar types and the rest is plain arithmetic on days of equal length, so no daylight-saving
 * shift enters. The conversions check nothing themselves; IsValid is the separate test.
 */
#include "platform/clock.hpp"

#include <chrono>
#include <ctime>

namespace zanbarud {

namespace {

namespace chrono = std::chrono;

chrono::year_month_day CivilDate(const DateTime& t) {
    return chrono::year{t.year} / chrono::month{static_cast<unsigned>(t.month)} /
           chrono::day{static_cast<unsigned>(t.day)};
}

// Days since 1970-01-01 (proleptic Gregorian).
std::int64_t DaysFromCivil(const DateTime& t) {
    return chrono::sys_days{CivilDate(t)}.time_since_epoch().count();
}

}  // namespace

std::int64_t ToEpochMilliseconds(const DateTime& t) {
    return DaysFromCivil(t) * kMillisecondsPerDay + ((t.hour * 60LL + t.minute) * 60LL + t.second) * 1000LL +
           t.millisecond;
}

DateTime FromEpochMilliseconds(std::int64_t ms) {
    // The day is rounded down, so the rest is never negative: -1 ms is day -1 with 86,399,999 ms
    // left, which reads 23:59:59.999 on 1969-12-31.
    const std::int64_t days = EpochDay(ms);
    std::int64_t rest = ms - days * kMillisecondsPerDay;
    const chrono::year_month_day date{chrono::sys_days{chrono::days{days}}};
    DateTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    t.second = static_cast<int>(rest % 60);
    rest /= 60;
    t.minute = static_cast<int>(rest % 60);
    t.hour = static_cast<int>(rest / 60);
    return t;
}

std::int64_t EpochDay(std::int64_t ms) {
    // A plain duration_cast would round toward zero and put -1 ms on day 0.
    return chrono::floor<chrono::days>(chrono::milliseconds{ms}).count();
}

int DayOfWeekOfEpochDay(std::int64_t days) {
    // c_encoding counts from 0 for Sunday; day 0, a Thursday, gives 4.
    return static_cast<int>(chrono::weekday{chrono::sys_days{chrono::days{days}}}.c_encoding());
}

int DayOfWeek(const DateTime& t) { return DayOfWeekOfEpochDay(DaysFromCivil(t)); }

bool IsValid(const DateTime& t) {
    // The calendar types keep a month or day above 255 unspecified: the ranges come first.
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && CivilDate(t).ok() && t.hour >= 0 &&
           t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59 &&
           t.millisecond >= 0 && t.millisecond <= 999;
}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes the result first, the POSIX one the time first.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec == 60 ? 59 : local.tm_sec;  // a leap second reads as 59
    // std::tm has no fraction of a second, so this comes from the same clock reading as the other
    // fields.
    t.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

}  // namespace zanbarud
