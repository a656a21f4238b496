#include "platform/calendar.hpp"

#include <gtest/gtest.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <string>

#include "platform/clock.hpp"
#include "platform/icu_calendar.hpp"
#include "platform/umm_al_qura_table.hpp"

namespace zanbarud {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime{y, mo, d, h, mi, s, 0};
}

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

TEST(IcuCalendarTest, HijriDatesAreUmmAlQura) {
    IcuCalendar calendar;
    ASSERT_TRUE(calendar.Ok());
    for (const HijriCase& row : kHijriRows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(calendar.Convert(row.gregorian, CalendarKind::Hijri), row.hijri);
        EXPECT_EQ(calendar.HijriYear(row.gregorian), row.hijri.year);
    }
}

// The built-in table against ICU itself, every day from 1 Muharram 1300 to the end of 1600 and a few
// days on either side (which ICU converts), at noon; every 29th day also at its last millisecond.
TEST(IcuCalendarTest, TableAgreesWithIcuOnEveryDay) {
    IcuCalendar calendar;
    ASSERT_TRUE(calendar.Ok());
    const std::int64_t first = EpochDay(ToEpochMilliseconds(At(1882, 11, 12)));
    const std::int64_t last = EpochDay(ToEpochMilliseconds(At(2174, 11, 25)));
    ASSERT_FALSE(UmmAlQuraDate(first - 1).has_value());
    ASSERT_TRUE(UmmAlQuraDate(first).has_value());
    ASSERT_TRUE(UmmAlQuraDate(last).has_value());
    ASSERT_FALSE(UmmAlQuraDate(last + 1).has_value());
    int mismatches = 0;
    const auto check = [&](std::int64_t ms) {
        const DateTime at = FromEpochMilliseconds(ms);
        for (const CalendarKind kind : {CalendarKind::Hijri, CalendarKind::Gregorian}) {
            const CalendarDate ours = calendar.Convert(at, kind);
            const CalendarDate icu = calendar.ConvertWithIcu(ms, kind);
            if (ours == icu && icu.year != 0) continue;
            ++mismatches;
            ADD_FAILURE() << at.year << "-" << at.month << "-" << at.day << " kind " << static_cast<int>(kind)
                          << ": " << ours.year << "/" << ours.month << "/" << ours.day << " ("
                          << ours.dayOfWeek << ") against ICU's " << icu.year << "/" << icu.month << "/"
                          << icu.day << " (" << icu.dayOfWeek << ")";
        }
    };
    for (std::int64_t day = first - 3; day <= last + 3 && mismatches < 5; ++day) {
        check(day * kMillisecondsPerDay + kMillisecondsPerDay / 2);
        if (day % 29 == 0) check(day * kMillisecondsPerDay + kMillisecondsPerDay - 1);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(IcuCalendarTest, DatesOutsideTheTableComeFromIcu) {
    IcuCalendar calendar;
    const CalendarDate before = calendar.Convert(At(1850, 6, 1, 12), CalendarKind::Hijri);
    EXPECT_EQ(before.year, 1266);
    EXPECT_EQ(calendar.Convert(At(1850, 6, 1, 12), CalendarKind::Gregorian), (CalendarDate{1850, 6, 1, 6}));
    EXPECT_EQ(calendar.Convert(At(2200, 1, 1, 12), CalendarKind::Hijri).year, 1626);
}

TEST(IcuCalendarTest, GregorianDatesAreTheWallClockDate) {
    IcuCalendar calendar;
    for (const HijriCase& row : kHijriRows) {
        SCOPED_TRACE(row.what);
        const CalendarDate g = calendar.Convert(row.gregorian, CalendarKind::Gregorian);
        EXPECT_EQ(g, (CalendarDate{row.gregorian.year, row.gregorian.month, row.gregorian.day,
                                   row.hijri.dayOfWeek}));
        EXPECT_EQ(DayOfWeek(row.gregorian), row.hijri.dayOfWeek);
    }
}

TEST(IcuCalendarTest, YearFollowsTheProcessWideChoice) {
    IcuCalendar calendar;
    const DateTime day = At(2026, 12, 22, 12, 0, 31);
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

TEST(IcuCalendarTest, DatePatterns) {
    IcuCalendar calendar;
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
        calendar.Select(row.kind);
        EXPECT_EQ(calendar.FormatDate(day, row.pattern), row.expected);
    }
}

TEST(IcuCalendarTest, ClockLineOfAKnownMoment) {
    IcuCalendar calendar;
    const DateTime moment = At(2026, 12, 22, 13, 5, 9);
    const auto line = [&] {
        return calendar.FormatDate(moment, "dddd") + " - " + calendar.FormatDate(moment, "yyyy/mm/dd") +
               "\r\n" + calendar.FormatTime(moment);
    };
    EXPECT_EQ(line(), "الثلاثاء - 1448/07/13\r\n1:05:09 م");
    calendar.Select(CalendarKind::Gregorian);
    EXPECT_EQ(line(), "الثلاثاء - 2026/12/22\r\n1:05:09 م");
}

TEST(CalendarTest, TimePatterns) {
    IcuCalendar calendar;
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
        EXPECT_EQ(Calendar::Seconds(At(2026, 1, 1, 12, 0, s)), s);
    }
}

std::string IcuFormat(const char* pattern, const DateTime& at) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(pattern), icu::Locale("ar_SA@numbers=latn"), status);
    EXPECT_FALSE(U_FAILURE(status));
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    format.format(static_cast<UDate>(ToEpochMilliseconds(at)), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The weekday names and the morning/evening markers are the Arabic locale's own.
TEST(CalendarTest, NamesAgreeWithTheArabicLocale) {
    for (int i = 0; i < 7; ++i) {
        const DateTime day = At(2026, 1, 4 + i);  // 4 January 2026 was a Sunday
        SCOPED_TRACE(i);
        EXPECT_EQ(DayOfWeek(day), i);
        EXPECT_EQ(std::string(Calendar::WeekdayName(i)), IcuFormat("EEEE", day));
    }
    EXPECT_EQ(Calendar::DefaultTimeText(At(2026, 1, 1, 9)), IcuFormat("h:mm:ss a", At(2026, 1, 1, 9)));
    EXPECT_EQ(Calendar::DefaultTimeText(At(2026, 1, 1, 21)), IcuFormat("h:mm:ss a", At(2026, 1, 1, 21)));
    EXPECT_EQ(Calendar::WeekdayName(7), "");
}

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
    EXPECT_EQ(ToEpochMilliseconds(At(2026, 1, 1)), 1'767'225'600'000);
    EXPECT_FALSE(IsValid(At(2026, 2, 29)));
    EXPECT_FALSE(IsValid(At(2026, 13, 1)));
    EXPECT_FALSE(IsValid(At(2026, 1, 1, 24)));
    EXPECT_TRUE(IsValid(At(2024, 2, 29)));
}

TEST(ClockTest, FakeClockAdvancesAcrossMinuteDayAndYear) {
    FakeClock clock(At(2026, 12, 31, 23, 59, 59));
    clock.Advance(999);
    EXPECT_EQ(clock.Now().second, 59);
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), At(2027, 1, 1));
    clock.Set(At(2028, 2, 28, 23, 59, 30));
    for (int i = 0; i < 30; ++i) clock.Advance(1000);  // thirty ticks of a one-second timer
    EXPECT_EQ(clock.Now(), At(2028, 2, 29));
    clock.Advance(-1);
    EXPECT_EQ(clock.Now(), (DateTime{2028, 2, 28, 23, 59, 59, 999}));
}

TEST(ClockTest, SystemClockGivesAValidMoment) {
    const DateTime now = SystemClock{}.Now();
    EXPECT_TRUE(IsValid(now));
    EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace zanbarud
