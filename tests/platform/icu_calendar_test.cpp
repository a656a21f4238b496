/*
 * Compares the program's own calendar data with ICU, used here as the reference. One test converts
 * every day covered by the built-in Umm al-Qura table both ways, in both calendars, and reports
 * the days that differ. Another formats weekdays and times with ICU's Arabic locale and expects
 * the same texts from Calendar.
 */
#include "platform/icu_calendar.hpp"

#include <gtest/gtest.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <string>

#include "platform/clock.hpp"
#include "platform/umm_al_qura_table.hpp"

namespace zanbarud {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime{y, mo, d, h, mi, s, 0};
}

TEST(IcuCalendarTest, BothCalendarsAreCreated) { EXPECT_TRUE(IcuCalendar().Ok()); }

// The built-in table against ICU itself, every day from 1 Muharram 1300 to the end of 1600 and a few
// days on either side (which ICU converts), at noon; every 29th day also at its last millisecond.
TEST(IcuCalendarTest, TableAgreesWithIcuOnEveryDay) {
    IcuCalendar calendar;
    ASSERT_TRUE(calendar.Ok());
    // These two days are the ends of the table. The four assertions below pin them down by
    // requiring a date on each and none just outside, so a table that grew or shrank stops the
    // test instead of leaving days unchecked.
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
            // Equal results aren't enough: if both sides gave year 0, the day would still count as
            // a mismatch.
            if (ours == icu && icu.year != 0) continue;
            ++mismatches;
            ADD_FAILURE() << at.year << "-" << at.month << "-" << at.day << " kind " << static_cast<int>(kind)
                          << ": " << ours.year << "/" << ours.month << "/" << ours.day << " ("
                          << ours.dayOfWeek << ") against ICU's " << icu.year << "/" << icu.month << "/"
                          << icu.day << " (" << icu.dayOfWeek << ")";
        }
    };
    // Stops once five mismatches are reached, so a wrong table doesn't flood the output with tens
    // of thousands of failures. The limit is tested once per day, so the count can end slightly
    // above five.
    for (std::int64_t day = first - 3; day <= last + 3 && mismatches < 5; ++day) {
        check(day * kMillisecondsPerDay + kMillisecondsPerDay / 2);
        // The last millisecond shows whether a conversion rolls over to the next day too early.
        // The remainder test also works for the negative day numbers before 1970.
        if (day % 29 == 0) check(day * kMillisecondsPerDay + kMillisecondsPerDay - 1);
    }
    EXPECT_EQ(mismatches, 0);
}

std::string IcuFormat(const char* pattern, const DateTime& at) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(pattern), icu::Locale("ar_SA@numbers=latn"), status);
    // EXPECT is needed here because GoogleTest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_FALSE(U_FAILURE(status));
    // Without this the formatter would use the machine's own time zone, and hours or weekdays
    // could shift from one machine to another.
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
    // 9 and 21 o'clock both read 9:00:00, so only the morning or evening marker tells these two
    // texts apart.
    EXPECT_EQ(Calendar::DefaultTimeText(At(2026, 1, 1, 21)), IcuFormat("h:mm:ss a", At(2026, 1, 1, 21)));
    EXPECT_EQ(Calendar::WeekdayName(7), "");
}

}  // namespace
}  // namespace zanbarud
