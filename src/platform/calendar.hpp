#pragma once

#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace zanbarud {

enum class CalendarKind { Hijri, Gregorian };

// A date as one calendar counts it.
struct CalendarDate {
    int year = 0;
    int month = 0;      // 1 … 12
    int day = 0;        // 1 … 30 (31)
    int dayOfWeek = 0;  // 0 Sunday … 6 Saturday
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The date functions of the platform with their process-wide calendar choice: one Calendar object is shared
// by every window, and the last Select governs every later formatting.
//
// Patterns are the platform's own letters, not ICU's. In a date: "dddd" (or "ddd") the weekday name, "dd"/"d"
// the day, "mm"/"m" the month, "yyyy" the year, "yy" its last two digits. In a time: "hh"/"h" the hour,
// "nn"/"n" or "mm"/"m" the minutes, "ss"/"s" the seconds, "AM/PM" the marker " ص"/" م" stands for, whose
// presence makes the hour count 1 to 12. A doubled letter gives at least two digits. Any other character is
// copied. Digits are Latin.
class Calendar {
  public:
    virtual ~Calendar() = default;

    void Select(CalendarKind kind) { selected_ = kind; }
    CalendarKind Selected() const { return selected_; }

    // The date in the given calendar; a calendar that cannot convert gives all zeros.
    virtual CalendarDate Convert(const DateTime& dateTime, CalendarKind kind) const = 0;

    // In the selected calendar.
    CalendarDate Date(const DateTime& dateTime) const { return Convert(dateTime, selected_); }
    int Year(const DateTime& dateTime) const { return Date(dateTime).year; }
    // The current Hijri year whatever the selection (the cost-of-living default depends on it).
    int HijriYear(const DateTime& dateTime) const { return Convert(dateTime, CalendarKind::Hijri).year; }
    static int Seconds(const DateTime& dateTime) { return dateTime.second; }

    std::string FormatDate(const DateTime& dateTime, std::string_view pattern) const;
    // An empty pattern gives the default time format.
    std::string FormatTime(const DateTime& dateTime, std::string_view pattern = {}) const;
    // The default time format: "h:mm:ss" then " ص" before noon and " م" from noon on ("1:05:09 م").
    static std::string DefaultTimeText(const DateTime& dateTime);

    // "الأحد" … "السبت", 0 Sunday.
    static std::string_view WeekdayName(int dayOfWeek);

  private:
    CalendarKind selected_ = CalendarKind::Hijri;
};

// Formats a date whose fields are already known (the formatting half of Calendar::FormatDate).
std::string FormatCalendarDate(const CalendarDate& date, std::string_view pattern);

}  // namespace zanbarud
