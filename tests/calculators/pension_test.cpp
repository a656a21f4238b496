/*
 * Checks the pension as a number and as text, together with the warning and the state of the
 * months list. One parameterized test runs the whole table of cases, passing each row's inputs to
 * ComputePension. A separate test covers the months the calculation reports having used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/pension_calculator.hpp"

namespace zanbarud {
namespace {

struct PensionCase {
    const char* name;
    int scaleCode;
    double basic;
    // Compared with the years for the warning but without effect on the amount: the military cases
    // at steps 1 and 3 both give 3815.93.
    int stepNumber;
    int years;
    int months;
    // Selects the full salary. By fortieths, 40 years and 6 months on 5450 would come to 5518.13
    // instead of 5450.
    bool lastYearsEntry;
    const char* pensionText;
    const char* warning;
    bool monthsEnabled;
};

// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes
// of the struct.
void PrintTo(const PensionCase& c, std::ostream* os) { *os << c.name; }

class PensionGolden : public ::testing::TestWithParam<PensionCase> {};

TEST_P(PensionGolden, PensionWarningAndMonthsList) {
    const PensionCase& c = GetParam();
    const PensionResult r =
        ComputePension(c.scaleCode, c.basic, c.stepNumber, c.years, c.months, c.lastYearsEntry);
    EXPECT_EQ(r.PensionText, c.pensionText);
    // Exact equality, so the number must already be rounded like the text: 25.5 × 5450 / 40 =
    // 3474.375 has to come back as 3474.38.
    EXPECT_EQ(r.Pension, std::stod(c.pensionText));
    EXPECT_EQ(r.WarningText, c.warning);
    EXPECT_EQ(r.MonthsEnabled, c.monthsEnabled);
}

const char* const kWarning = "سنوات الخدمة تختلف عن الدرجة";

// The case names become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PensionGolden,
    ::testing::Values(
        // A fortieth of the basic salary a year.
        PensionCase{"GeneralTwentyFiveYears", 1, 5450, 5, 25, 0, false, "3406.25", "", true},
        PensionCase{"GeneralTwentyFiveYearsSixMonths", 1, 5450, 5, 25, 6, false, "3474.38", "", true},
        // The last years entry pays the whole salary and drops the months.
        PensionCase{"GeneralFortyYearsForcesMonthsToZero", 1, 5450, 5, 40, 6, true, "5450", "", false},
        PensionCase{"GeneralThirtyNineYearsKeepsMonths", 1, 5450, 5, 39, 6, false, "5381.88", "", true},
        // A thirty-fifth a year for the military.
        PensionCase{"MilitaryTwentyYearsSixMonths", 100, 6515, 1, 20, 6, false, "3815.93", "", true},
        PensionCase{"MilitaryLastEntryFullSalary", 100, 6515, 1, 35, 11, true, "6515", "", false},
        PensionCase{"EnlistedThirtyFifth", 101, 2160, 1, 35, 0, true, "2160", "", false},
        // Teachers' years of service must match the step.
        PensionCase{"TeacherYearsDifferFromStep", 7, 4905, 5, 20, 0, false, "2452.5", kWarning, true},
        PensionCase{"TeacherYearsMatchStep", 7, 9150, 20, 20, 0, false, "4575", "", true},
        PensionCase{"TeacherWithoutStepStillWarned", 7, 0, 0, 20, 0, false, "0", kWarning, true},
        // Only the teachers' scale warns.
        PensionCase{"MilitaryNeverWarns", 100, 6515, 3, 20, 6, false, "3815.93", "", true},
        PensionCase{"FacultyNeverWarns", 6, 5780, 1, 20, 0, false, "2890", "", true}),
    [](const ::testing::TestParamInfo<PensionCase>& info) { return std::string(info.param.name); });

// Both calls pass 11 months; the last entry must report 0 used, not merely disable the list.
TEST(Pension, LastEntryComputesWithZeroMonths) {
    const PensionResult r = ComputePension(1, 5450, 5, 40, 11, true);
    EXPECT_EQ(r.MonthsUsed, 0);
    EXPECT_EQ(ComputePension(1, 5450, 5, 39, 11, false).MonthsUsed, 11);
}

}  // namespace
}  // namespace zanbarud
