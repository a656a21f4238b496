#pragma once

#include <cstdint>

namespace zanbarud {

// A wall-clock date and time, Gregorian, local; no time zone is involved anywhere after reading it.
struct DateTime {
    int year = 2000;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;   // 0 … 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Milliseconds since 1970-01-01 00:00 of the same wall clock, and back (proleptic Gregorian).
std::int64_t ToEpochMilliseconds(const DateTime& dateTime);
DateTime FromEpochMilliseconds(std::int64_t milliseconds);
// The day a moment falls on, counted from 1970-01-01 (day 0; the days before it are negative).
std::int64_t EpochDay(std::int64_t milliseconds);
// 0 Sunday … 6 Saturday.
int DayOfWeek(const DateTime& dateTime);
int DayOfWeekOfEpochDay(std::int64_t epochDay);
// The fields of a valid date and time (month 1–12, a day that exists, hour 0–23, …).
bool IsValid(const DateTime& dateTime);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
  public:
    DateTime Now() const override;
};

// A clock that stands still until it is set or advanced (tests and scripts advance it by each timer tick).
class FakeClock : public Clock {
  public:
    explicit FakeClock(const DateTime& start = {}) : now_(ToEpochMilliseconds(start)) {}
    DateTime Now() const override { return FromEpochMilliseconds(now_); }
    void Set(const DateTime& dateTime) { now_ = ToEpochMilliseconds(dateTime); }
    void Advance(std::int64_t milliseconds) { now_ += milliseconds; }

  private:
    std::int64_t now_;
};

}  // namespace zanbarud
