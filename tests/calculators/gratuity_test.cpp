/*
 * Checks the three gratuity calculations, for a fixed award, for workers and for teachers, and the
 * rule that picks the panel for each. The tables sit on the edges of the year bands, where a wrong
 * comparison shows first. Separate tests feed figures large enough to overflow, which must end in
 * the error text and not in an infinity. Results are compared as the text of the cells.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculators/gratuity_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

const std::string kError(kNotANumberText);
const double kHuge = std::numeric_limits<double>::max();  // what ParseNumber gives for a run of 400 nines

TEST(ChooseGratuitySubPanel, WorkersScaleWinsThenGeneralSectorElseTeachers) {
    struct Case {
        bool general;
        std::optional<int> scale;
        GratuitySubPanel expected;
    };
    // The scale is looked at first: the workers' scale gives the worker panel whether or not the
    // general sector is chosen. Otherwise the flag decides, also when no scale is selected yet.
    const Case cases[] = {
        {true, 1, GratuitySubPanel::Fixed},
        {true, kWorkersScaleCode, GratuitySubPanel::Worker},
        {true, std::nullopt, GratuitySubPanel::Fixed},
        {false, kTeachersScaleCode, GratuitySubPanel::Teacher},
        {false, std::nullopt, GratuitySubPanel::Teacher},
        {false, kWorkersScaleCode, GratuitySubPanel::Worker},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseGratuitySubPanel(c.general, c.scale), c.expected)
            << c.general << ' ' << c.scale.value_or(-1);
    }
}

TEST(FixedGratuity, ThreeSalariesPlusRoundedLeaveCompensation) {
    struct Case {
        double basic;
        double days;
        const char* award;
        const char* compensation;
        const char* total;
        const char* unroundedTotal;
    };
    // The award is 3 × 5450 = 16350, and each day of leave is a thirtieth of the basic: 5450 / 30
    // × 20 = 3633.33. The unrounded total carries 15 significant digits, as in 19983.3333333333.
    const Case cases[] = {
        {5450, 20, "16350", "3633.33", "19983.33", "19983.3333333333"},
        {5450, 0, "16350", "0", "16350", "16350"},
        {5450, 2.5, "16350", "454.17", "16804.17", "16804.1666666667"},
        {0, 20, "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const FixedGratuity g = ComputeFixedGratuity(c.basic, c.days);
        EXPECT_EQ(g.Award, c.award) << c.basic << ' ' << c.days;
        EXPECT_EQ(g.Compensation, c.compensation) << c.basic << ' ' << c.days;
        EXPECT_EQ(g.Total, c.total) << c.basic << ' ' << c.days;
        EXPECT_EQ(FixedGratuityUnroundedTotal(c.basic, c.days), c.unroundedTotal) << c.basic << ' ' << c.days;
    }
}

TEST(FixedGratuity, OverflowShowsTheErrorTextNeverInfinity) {
    const FixedGratuity hugeDays = ComputeFixedGratuity(5450, kHuge);
    // The award does not depend on the days, so it stays readable while the compensation and the
    // total show the error.
    EXPECT_EQ(hugeDays.Award, "16350");
    EXPECT_EQ(hugeDays.Compensation, kError);
    EXPECT_EQ(hugeDays.Total, kError);
    const FixedGratuity hugeBasic = ComputeFixedGratuity(kHuge, 0);
    EXPECT_EQ(hugeBasic.Award, kError);
    EXPECT_EQ(FixedGratuityUnroundedTotal(kHuge, kHuge), kError);
}

struct WorkerCase {
    const char* name;
    // In order: salary, years, months, days of leave, and whether the worker resigned.
    WorkerGratuityInputs in;
    const char* compensation;
    const char* net;
};

TEST(WorkerGratuity, HalfThenFullSalaryPerYearReducedOnResignation) {
    // The first five years earn half a salary each, later ones a full salary: 8 years at 3000 give
    // 5 × 1500 + 3 × 3000 = 16500. Months earn a twelfth of the rate that applies after the whole
    // years, so 6 months add 750 after 5 years but 1500 after 6. Resignation drops the months and
    // leaves nothing below 2 years, a third up to 5, two thirds up to 10 and all of it above.
    // Leave is added in full afterwards: 4500 / 3 + 1000 = 2500.
    const WorkerCase cases[] = {
        {"3y6m not resigned: Y 4500 + M 750 + leave 1000", {3000, 3, 6, 10, false}, "1000", "6250"},
        {"3y6m resigned: months dropped, a third of Y", {3000, 3, 6, 10, true}, "1000", "2500"},
        {"8y resigned: two thirds of 16500", {3000, 8, 0, 0, true}, "0", "11000"},
        {"12y4m resigned: whole years, months dropped", {3000, 12, 4, 0, true}, "0", "28500"},
        {"12y4m not resigned: months at a full salary", {3000, 12, 4, 0, false}, "0", "29500"},
        {"1y resigned: only the leave remains", {3000, 1, 0, 10, true}, "1000", "1000"},
        {"0y resigned", {3000, 0, 5, 10, true}, "1000", "1000"},
        {"2y resigned: first year of the one-third band", {3000, 2, 0, 0, true}, "0", "1000"},
        {"5y resigned: last year of the one-third band", {3000, 5, 0, 0, true}, "0", "2500"},
        {"6y resigned: first year of the two-thirds band", {3000, 6, 0, 0, true}, "0", "7000"},
        {"10y resigned: last year of the two-thirds band", {3000, 10, 0, 0, true}, "0", "15000"},
        {"11y resigned: nothing taken off", {3000, 11, 0, 0, true}, "0", "25500"},
        {"5y6m not resigned: months at half a salary", {3000, 5, 6, 0, false}, "0", "8250"},
        {"6y6m not resigned: months at a full salary", {3000, 6, 6, 0, false}, "0", "12000"},
        {"months above 11 count as 11", {3000, 3, 15, 0, false}, "0", "5875"},
        {"a pasted fraction of a year falls in the band above", {3000, 1.5, 0, 0, true}, "0", "750"},
        {"negative years earn nothing", {3000, -2, 6, 0, false}, "0", "0"},
    };
    for (const WorkerCase& c : cases) {
        const WorkerGratuity g = ComputeWorkerGratuity(c.in);
        EXPECT_EQ(g.Compensation, c.compensation) << c.name;
        EXPECT_EQ(g.NetEntitlement, c.net) << c.name;
    }
}

TEST(WorkerGratuity, NetAddsTheTwoRoundedCellsNotTheUnroundedSum) {
    // Award 1625.5416… shows 1625.54, leave 100.0333… shows 100.03: the net is 1725.57, where rounding
    // the whole sum would give 1725.58.
    const WorkerGratuity g = ComputeWorkerGratuity({3001, 1, 1, 1, false});
    EXPECT_EQ(g.Compensation, "100.03");
    EXPECT_EQ(g.NetEntitlement, "1725.57");
}

TEST(WorkerGratuity, HugeTypedFiguresGiveTheErrorTextWithoutCrashing) {
    // Months are capped at 11 before they are multiplied, so even a huge entry gives 4500 + 11 ×
    // 125 = 5875. Years and leave have no such cap: their product overflows, and an error in the
    // leave cell carries over into the net.
    const WorkerCase cases[] = {
        {"huge years", {3000, kHuge, 0, 0, false}, "0", "خطأ"},
        {"huge years, resigned", {3000, kHuge, 0, 0, true}, "0", "خطأ"},
        {"huge leave balance", {3000, 3, 0, kHuge, false}, "خطأ", "خطأ"},
        {"huge months are capped", {3000, 3, kHuge, 0, false}, "0", "5875"},
    };
    for (const WorkerCase& c : cases) {
        const WorkerGratuity g = ComputeWorkerGratuity(c.in);
        EXPECT_EQ(g.Compensation, c.compensation) << c.name;
        EXPECT_EQ(g.NetEntitlement, c.net) << c.name;
    }
}

TEST(CappedWorkerMonthsText, OnlyMonthsAboveElevenAreRewritten) {
    // Text that needs no cap comes back exactly as typed, including the empty string and the
    // leading zero of "011".
    const std::pair<const char*, const char*> cases[] = {
        {"15", "11"}, {"12", "11"}, {"11", "11"}, {"7", "7"}, {"0", "0"}, {"", ""}, {"011", "011"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(CappedWorkerMonthsText(typed), expected) << typed;
    // Too large for a double, yet it still has to count as more than 11.
    EXPECT_EQ(CappedWorkerMonthsText(std::string(400, '9')), "11");
}

TEST(TeacherGratuity, FixedAmountPerYearByBand) {
    // The band's amount applies to all the years, not only to those inside the band: 700 a year up
    // to 15, 1000 up to 20, 1500 up to 25, 2000 up to 30 and 3000 above. One more year therefore
    // makes a jump, from 15 × 700 = 10500 to 16 × 1000 = 16000.
    const std::pair<double, const char*> cases[] = {
        {10, "7000"},  {12, "8400"},  {15, "10500"}, {16, "16000"}, {20, "20000"},  {21, "31500"},
        {25, "37500"}, {26, "52000"}, {30, "60000"}, {31, "93000"}, {50, "150000"},
    };
    for (const auto& [years, award] : cases) {
        const std::optional<TeacherGratuity> g = ComputeTeacherGratuity(years);
        ASSERT_TRUE(g.has_value()) << years;
        EXPECT_EQ(g->Award, award) << years;
    }
}

TEST(TeacherGratuity, NothingBelowTenYears) {
    // No award is an empty optional, not a "0". 9.99 is not rounded up to ten.
    for (const double years : {0.0, 9.0, 9.99, -10.0}) EXPECT_FALSE(ComputeTeacherGratuity(years)) << years;
}

TEST(TeacherGratuity, HugeYearsGiveTheErrorText) {
    const std::optional<TeacherGratuity> g = ComputeTeacherGratuity(kHuge);
    // Huge years still lie above the ten-year limit, so there is a value to show, and it holds the
    // error text.
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->Award, kError);
}

}  // namespace
}  // namespace zanbarud
