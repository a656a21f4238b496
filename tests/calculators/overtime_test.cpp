/*
 * Checks the overtime arithmetic and the small text rules around its input fields, comparing exact
 * texts because the figures come back as strings. The pay cases hand hour totals, day counts and
 * monthly amounts straight to ComputeOvertime; the cap, row total and default-hours helpers are
 * tested on their own. The copy line test joins fields taken from a computed pay.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculators/overtime_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

const std::string kError(kNotANumberText);
// The largest finite double: multiplying it by 7 or adding it to itself overflows to infinity,
// which brings out the error text.
const double kHuge = std::numeric_limits<double>::max();

// Cases are filled by position: hours on working days, hours on holidays, working days, holidays,
// basic salary, monthly transport. The hours are totals, so 10 days at 3 h enter as 30.
struct OvertimeCase {
    const char* name;
    OvertimeInputs in;
    OvertimePay expected;
};

// First row: 30 × 5450 / 155 = 1054.84, and transport is 600 / 30 × 12 days = 240.
TEST(ComputeOvertime, PayAtBasicOver155PerHourPlusDailyTransport) {
    const OvertimeCase cases[] = {
        {"10 working days at 3 h, 2 holidays at 5 h",
         {30, 10, 10, 2, 5450, 600},
         {"1054.84", "351.61", "1406.45", "240", "1646.45"}},
        {"the same hours after choosing another step",
         {30, 10, 10, 2, 6000, 700},
         {"1161.29", "387.1", "1548.39", "280", "1828.39"}},
        {"total pay from 6 hours is 210.97, not 105.48 + 105.48",
         {3, 3, 1, 1, 5450, 600},
         {"105.48", "105.48", "210.97", "40", "250.97"}},
        {"a total typed by hand: 12 hours",
         {12, 0, 10, 0, 5450, 600},
         {"421.94", "0", "421.94", "200", "621.94"}},
        {"nothing chosen", {0, 0, 0, 0, 5450, 600}, {"0", "0", "0", "0", "0"}},
        {"days without hours still earn transport", {0, 0, 3, 0, 5450, 600}, {"0", "0", "0", "60", "60"}},
    };
    for (const OvertimeCase& c : cases) {
        const OvertimePay pay = ComputeOvertime(c.in);
        EXPECT_EQ(pay.WorkingDaysPay, c.expected.WorkingDaysPay) << c.name;
        EXPECT_EQ(pay.HolidaysPay, c.expected.HolidaysPay) << c.name;
        EXPECT_EQ(pay.TotalPay, c.expected.TotalPay) << c.name;
        EXPECT_EQ(pay.TransportPay, c.expected.TransportPay) << c.name;
        EXPECT_EQ(pay.Total, c.expected.Total) << c.name;
    }
}

TEST(ComputeOvertime, HugeTypedTotalsShowTheErrorTextInEveryFigureBuiltOnThem) {
    // Just the working-day hours are huge, so holiday pay and transport, built from other inputs,
    // keep their figures.
    const OvertimePay pay = ComputeOvertime({kHuge, 10, 10, 2, 5450, 600});
    EXPECT_EQ(pay.WorkingDaysPay, kError);
    EXPECT_EQ(pay.HolidaysPay, "351.61");
    EXPECT_EQ(pay.TotalPay, kError);
    EXPECT_EQ(pay.TransportPay, "240");
    EXPECT_EQ(pay.Total, kError);

    const OvertimePay bothHuge = ComputeOvertime({kHuge, kHuge, kHuge, kHuge, kHuge, kHuge});
    // Pointers, because an initializer list cannot hold references and would copy the strings.
    for (const std::string* text : {&bothHuge.WorkingDaysPay, &bothHuge.HolidaysPay, &bothHuge.TotalPay,
                                    &bothHuge.TransportPay, &bothHuge.Total}) {
        EXPECT_EQ(*text, kError);
    }
}

TEST(CappedOvertimeHoursText, MoreThanSevenHoursADayBecomeSeven) {
    const std::pair<const char*, const char*> cases[] = {
        {"9", "7"}, {"7.01", "7"}, {"7", "7"}, {"6.5", "6.5"}, {"0", "0"}, {"", ""}, {"3.5.9", "3.5.9"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(CappedOvertimeHoursText(typed), expected) << typed;
    // Too large for a double, yet still capped as more than 7 instead of being handed back like
    // the unreadable "3.5.9".
    EXPECT_EQ(CappedOvertimeHoursText(std::string(400, '9')), "7");
}

TEST(OvertimeRowTotalText, DaysTimesHoursPerDay) {
    struct Case {
        double days;
        double hours;
        const char* expected;
    };
    const Case cases[] = {
        {10, 3, "30"}, {2, 5, "10"}, {3, 2.5, "7.5"}, {0, 7, "0"}, {90, 7, "630"}, {kHuge, 7, "خطأ"},
    };
    for (const Case& c : cases) EXPECT_EQ(OvertimeRowTotalText(c.days, c.hours), c.expected) << c.days;
}

// With days chosen, "0" and "." become "1" just as "" does; with 0 days the typed hours are
// dropped.
TEST(OvertimeHoursAfterDaysChoice, ZeroWithoutDaysOneForAnEmptyFieldElseUnchanged) {
    struct Case {
        double days;
        const char* hours;
        const char* expected;
    };
    const Case cases[] = {
        {4, "0", "1"}, {4, "5", "5"}, {0, "5", "0"},     {0, "0", "0"},
        {4, "", "1"},  {4, ".", "1"}, {1, "2.5", "2.5"}, {21, "7", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OvertimeHoursAfterDaysChoice(c.days, c.hours), c.expected)
            << c.days << " '" << c.hours << "'";
    }
}

TEST(OvertimeCopyLine, SixFieldsJoinedByTabsWithoutLineEnd) {
    const OvertimePay pay = ComputeOvertime({30, 10, 10, 2, 5450, 600});
    EXPECT_EQ(OvertimeCopyLine("المرتبة السادسة", "5450", "600", pay.TotalPay, pay.TransportPay, pay.Total),
              "المرتبة السادسة\t5450\t600\t1406.45\t240\t1646.45");
    // Empty fields keep their tabs, five for six fields, so later columns do not shift.
    EXPECT_EQ(OvertimeCopyLine("", "", "", "", "", ""), "\t\t\t\t\t");
}

}  // namespace
}  // namespace zanbarud
