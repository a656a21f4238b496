/*
 * Checks the conversion of moments into Hijri and Gregorian dates, the texts made from them, and
 * the clock types that supply the moments. One table of known dates serves both calendars: the
 * Hijri test reads its expected date, and the Gregorian test reuses the input date and the
 * weekday. Formatting a date depends on the calendar last chosen with Select, so tests that switch
 * calendars do so right before they format. The clock tests cover epoch conversion, validity and
 * the stepping of FakeClock across date boundaries.
 */
#include "platform/calendar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.hpp"
#include "platform/system_calendar.hpp"

namespace zanbarud {
namespace {

// Builds a moment with zero milliseconds, at midnight unless a time is given.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime{y, mo, d, h, mi, s, 0};
}

// One day in both calendars. The Hijri side lists year, month, day and weekday, so {1448, 7, 13,
// 2} is 13 Rajab 1448, a Tuesday.
struct HijriCase {
    const char* what;
    DateTime gregorian;
    CalendarDate hijri;  // day of week 0 Sunday
};

// Umm al-Qura dates as the Saudi calendar publishes them: year starts, Ramadan, the Eid, month ends.
const HijriCase kHijriRows[] = {
    {"late 2026 is 1448", At(2026, 12, 22), {1448, 7, 13, 2}},
    {"new year's day 2026 is still 1447", At(2026, 1, 1), {1447, 7, 12, 4}},
    {"first of Muharram 1447", At(2025, 6, 26), {1447, 1, 1, 4}},
    {"last day of 1446", At(2025, 6, 25), {1446, 12, 29, 3}},
    {"first of Muharram 1446", At(2024, 7, 7), {1446, 1, 1, 0}},
    {"first of Ramadan 1446", At(2025, 3, 1), {1446, 9, 1, 6}},
    {"Eid al-Fitr 1446", At(2025, 3, 30), {1446, 10, 1, 0}},
    {"first of Muharram 1430, the cost-of-living threshold", At(2008, 12, 29), {1430, 1, 1, 1}},
    {"thirtieth of Dhu al-Hijjah 1429", At(2008, 12, 28), {1429, 12, 30, 0}},
    {"the last update of version 4.1", At(2009, 3, 17), {1430, 3, 20, 2}},
    {"the late evening keeps its day", At(2026, 12, 22, 23, 59, 59), {1448, 7, 13, 2}},
};

TEST(CalendarTest, HijriDatesAreUmmAlQura) {
    SystemCalendar calendar;
    for (const HijriCase& row : kHijriRows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(calendar.Convert(row.gregorian, CalendarKind::Hijri), row.hijri);
        // HijriYear must agree with the full conversion, also at year ends: 25 June 2025 is still
        // 1446 and the next day is 1447.
        EXPECT_EQ(calendar.HijriYear(row.gregorian), row.hijri.year);
    }
}

// Both the desktop's ICU and the browser's Intl calendar answer beyond the built-in table.
TEST(CalendarTest, DatesOutsideTheTableComeFromTheFullCalendar) {
    SystemCalendar calendar;
    // For the Hijri side of these far dates the test fixes just the year, not the month or day.
    const CalendarDate before = calendar.Convert(At(1850, 6, 1, 12), CalendarKind::Hijri);
    EXPECT_EQ(before.year, 1266);
    EXPECT_EQ(calendar.Convert(At(1850, 6, 1, 12), CalendarKind::Gregorian), (CalendarDate{1850, 6, 1, 6}));
    EXPECT_EQ(calendar.Convert(At(2200, 1, 1, 12), CalendarKind::Hijri).year, 1626);
}

TEST(CalendarTest, GregorianDatesAreTheWallClockDate) {
    SystemCalendar calendar;
    for (const HijriCase& row : kHijriRows) {
        SCOPED_TRACE(row.what);
        const CalendarDate g = calendar.Convert(row.gregorian, CalendarKind::Gregorian);
        // The weekday comes from the Hijri column because a day has the same weekday in both
        // calendars.
        EXPECT_EQ(g, (CalendarDate{row.gregorian.year, row.gregorian.month, row.gregorian.day,
                                   row.hijri.dayOfWeek}));
        EXPECT_EQ(DayOfWeek(row.gregorian), row.hijri.dayOfWeek);
    }
}

TEST(CalendarTest, YearFollowsTheProcessWideChoice) {
    SystemCalendar calendar;
    const DateTime day = At(2026, 12, 22, 12, 0, 31);
    // Hijri is in force before any call to Select; the clock line test below relies on this as
    // well.
    EXPECT_EQ(calendar.Selected(), CalendarKind::Hijri);
    EXPECT_EQ(calendar.Year(day), 1448);
    calendar.Select(CalendarKind::Gregorian);
    EXPECT_EQ(calendar.Year(day), 2026);
    EXPECT_EQ(calendar.FormatDate(day, "yyyy"), "2026");
    // The Hijri year is asked for by itself, whatever the clock line last selected.
    EXPECT_EQ(calendar.HijriYear(day), 1448);
    calendar.Select(CalendarKind::Hijri);
    EXPECT_EQ(calendar.FormatDate(day, "yyyy"), "1448");
}

struct PatternCase {
    const char* pattern;
    CalendarKind kind;
    const char* expected;
};

TEST(CalendarTest, DatePatterns) {
    SystemCalendar calendar;
    // Month, day, hour, minute and second are single digits, so the patterns show where zeros are
    // padded: "d/m/yy" gives 1/1/26, "yyyy/mm/dd" gives 2026/01/01.
    const DateTime day = At(2026, 1, 1, 9, 5, 7);
    const PatternCase rows[] = {
        {"dddd", CalendarKind::Hijri, "الخميس"},
        {"dddd", CalendarKind::Gregorian, "الخميس"},
        {"yyyy/mm/dd", CalendarKind::Hijri, "1447/07/12"},
        {"yyyy/mm/dd", CalendarKind::Gregorian, "2026/01/01"},
        {"yyyy", CalendarKind::Hijri, "1447"},
        {"yyyy", CalendarKind::Gregorian, "2026"},
        {"d/m/yy", CalendarKind::Gregorian, "1/1/26"},
        {"dd-mm", CalendarKind::Hijri, "12-07"},
        {"DDDD YYYY", CalendarKind::Hijri, "الخميس 1447"},
    };
    for (const PatternCase& row : rows) {
        SCOPED_TRACE(row.pattern);
        // Has to come before FormatDate, which takes no calendar argument and uses the current
        // selection.
        calendar.Select(row.kind);
        EXPECT_EQ(calendar.FormatDate(day, row.pattern), row.expected);
    }
}

TEST(CalendarTest, ClockLineOfAKnownMoment) {
    SystemCalendar calendar;
    const DateTime moment = At(2026, 12, 22, 13, 5, 9);
    // The selection is read when the lambda runs, not when it is made, so the same call gives the
    // Hijri line first and the Gregorian one after Select.
    const auto line = [&] {
        return calendar.FormatDate(moment, "dddd") + " - " + calendar.FormatDate(moment, "yyyy/mm/dd") +
               "\r\n" + calendar.FormatTime(moment);
    };
    EXPECT_EQ(line(), "الثلاثاء - 1448/07/13\r\n1:05:09 م");
    calendar.Select(CalendarKind::Gregorian);
    EXPECT_EQ(line(), "الثلاثاء - 2026/12/22\r\n1:05:09 م");
}

// An empty pattern gives the 12-hour form with the Arabic day-half mark, where midnight and noon
// both read 12. Without AM/PM the hour stays on 24 hours, so 23:01 is kept for "hh:nn". After an
// hour, "mm" means minutes, and doubled letters pad: 7:04:03 becomes 07:04:03.
TEST(CalendarTest, TimePatterns) {
    SystemCalendar calendar;
    struct Row {
        DateTime at;
        const char* pattern;
        const char* expected;
    };
    const Row rows[] = {
        {At(2026, 1, 1, 12, 0, 31), "ss", "31"},
        {At(2026, 1, 1, 12, 1, 0), "ss", "00"},
        {At(2026, 1, 1, 12, 1, 7), "s", "7"},
        {At(2026, 1, 1, 0, 0, 0), "", "12:00:00 ص"},
        {At(2026, 1, 1, 11, 59, 59), "", "11:59:59 ص"},
        {At(2026, 1, 1, 12, 0, 31), "", "12:00:31 م"},
        {At(2026, 1, 1, 23, 1, 0), "", "11:01:00 م"},
        {At(2026, 1, 1, 23, 1, 0), "hh:nn", "23:01"},
        {At(2026, 1, 1, 23, 1, 0), "h:mm:ss AM/PM", "11:01:00 م"},
        {At(2026, 1, 1, 7, 4, 3), "hh:mm:ss am/pm", "07:04:03 ص"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(calendar.FormatTime(row.at, row.pattern), row.expected);
    }
}

TEST(CalendarTest, SecondsAreTheNumberNotTheText) {
    for (int s : {0, 9, 30, 31, 59}) {
        // Seconds returns an integer, so 9 has no leading zero as it would under the "ss" pattern.
        EXPECT_EQ(Calendar::Seconds(At(2026, 1, 1, 12, 0, s)), s);
    }
}

// The rows pick spots where date arithmetic slips: one second before the epoch, which is −1000 ms,
// the leap day of 2000, and dates next to the end of February in 2100 and 1900, which are not leap
// years.
TEST(ClockTest, EpochRoundTripAndCalendarArithmetic) {
    const DateTime rows[] = {
        At(1970, 1, 1), At(1969, 12, 31, 23, 59, 59), At(2000, 2, 29, 12), At(2026, 12, 22, 13, 5, 9),
        At(2100, 3, 1), At(1900, 2, 28, 1, 2, 3),
    };
    for (const DateTime& t : rows) {
        SCOPED_TRACE(t.year);
        EXPECT_TRUE(IsValid(t));
        EXPECT_EQ(FromEpochMilliseconds(ToEpochMilliseconds(t)), t);
    }
    EXPECT_EQ(ToEpochMilliseconds(At(1970, 1, 2)), 86'400'000);
    // 56 years of 365 days plus 14 leap days make 20454 days, times 86,400,000 ms.
    EXPECT_EQ(ToEpochMilliseconds(At(2026, 1, 1)), 1'767'225'600'000);
    // 2026 has no 29 February, while 2024 below does; hour 24 is refused, not carried into the
    // next day.
    EXPECT_FALSE(IsValid(At(2026, 2, 29)));
    EXPECT_FALSE(IsValid(At(2026, 13, 1)));
    EXPECT_FALSE(IsValid(At(2026, 1, 1, 24)));
    EXPECT_TRUE(IsValid(At(2024, 2, 29)));
}

TEST(ClockTest, FakeClockAdvancesAcrossMinuteDayAndYear) {
    FakeClock clock(At(2026, 12, 31, 23, 59, 59));
    // 999 ms must not yet change the second; the one millisecond after it completes the second and
    // carries through minute, hour, day, month and year.
    clock.Advance(999);
    EXPECT_EQ(clock.Now().second, 59);
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), At(2027, 1, 1));
    // 2028 is a leap year, so thirty seconds from 23:59:30 on 28 February lead to the 29th, not to
    // March.
    clock.Set(At(2028, 2, 28, 23, 59, 30));
    for (int i = 0; i < 30; ++i) clock.Advance(1000);  // thirty ticks of a one-second timer
    EXPECT_EQ(clock.Now(), At(2028, 2, 29));
    // A negative step borrows back through all the fields, down to 999 ms.
    clock.Advance(-1);
    EXPECT_EQ(clock.Now(), (DateTime{2028, 2, 28, 23, 59, 59, 999}));
}

// The real clock has no fixed answer, so the test asks for a valid moment no earlier than 2024; a
// machine set to an older date fails it.
TEST(ClockTest, SystemClockGivesAValidMoment) {
    const DateTime now = SystemClock{}.Now();
    EXPECT_TRUE(IsValid(now));
    EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace zanbarud
