#include "calculators/career_projection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbarud {
namespace {

// A row as "rank/step basic net", enough to see where the projection placed the employee each year.
struct ExpectedRow {
    int year;
    int rank;
    int step;
    const char* basic;
    const char* net;
};

struct CareerCase {
    const char* name;
    CareerRequest request;
    std::vector<ExpectedRow> rows;  // the rows to check, by year; the others are not looked at
    int rowCount;
    const char* pension;
};

void PrintTo(const CareerCase& c, std::ostream* os) { *os << c.name; }

class CareerGolden : public ::testing::TestWithParam<CareerCase> {};

TEST_P(CareerGolden, RowsYearByYearAndThePensionAtTheEnd) {
    const CareerCase& c = GetParam();
    ASSERT_EQ(CheckCareerRequest(c.request), CareerProblem::None);
    const CareerProjection p = ProjectCareer(c.request);
    ASSERT_EQ(static_cast<int>(p.Rows.size()), c.rowCount);
    for (int year = 0; year < c.rowCount; ++year)
        EXPECT_EQ(p.Rows[static_cast<std::size_t>(year)].Year, year);
    for (const ExpectedRow& e : c.rows) {
        const CareerRow& row = p.Rows[static_cast<std::size_t>(e.year)];
        EXPECT_EQ(row.RankOwnCode, e.rank) << "year " << e.year;
        EXPECT_EQ(row.Step, e.step) << "year " << e.year;
        EXPECT_EQ(row.BasicSalary, e.basic) << "year " << e.year;
        EXPECT_EQ(row.NetSalary, e.net) << "year " << e.year;
    }
    EXPECT_EQ(p.ServiceYears, c.request.ServiceYearsAtStart + c.request.Years);
    EXPECT_EQ(p.RetirementPension, c.pension);
}

CareerRequest Request(int scale, int rank, int step, int years, int service = 0,
                      std::vector<CareerPromotion> promotions = {}) {
    return {scale, rank, step, years, service, std::move(promotions), 0.10};
}

// One sector after another, each with the rule that sector adds; nets are those of the details panel.
INSTANTIATE_TEST_SUITE_P(
    EverySector, CareerGolden,
    ::testing::Values(
        // Rank 6 tops out at step 15 (8100); the seventh rank's first step not below it is step 11 (8360).
        CareerCase{"CivilPromotionLandsOnFirstStepNotBelow",
                   Request(1, 6, 14, 3, 0, {{2, 7}}),
                   {{0, 6, 14, "7835", "7729.85"},
                    {1, 6, 15, "8100", "7971"},
                    {2, 7, 11, "8360", "8207.6"},
                    {3, 7, 12, "8675", "8494.25"}},
                   4,
                   ""},
        // Down from the seventh rank's step 4 (6155) to the sixth: step 8 (6245) is its first not below.
        CareerCase{
            "PromotionToALowerRank", Request(1, 7, 3, 1, 0, {{1, 6}}), {{1, 6, 8, "6245", "6282.95"}}, 2, ""},
        // The seventh rank's step 14 (9305) is above all of the sixth rank: its last step.
        CareerCase{"LowerRankPaysLessEverywhereGivesItsLastStep",
                   Request(1, 7, 13, 1, 0, {{1, 6}}),
                   {{1, 6, 15, "8100", "7971"}},
                   2,
                   ""},
        CareerCase{"LastStepStaysPut",
                   Request(1, 6, 15, 2),
                   {{1, 6, 15, "8100", "7971"}, {2, 6, 15, "8100", "7971"}},
                   3,
                   ""},
        // Twenty years of service at the start: 34 in the end, 34/40 of the last basic (8100).
        CareerCase{"CivilPensionFromTheLastBasic",
                   Request(1, 6, 1, 14, 20),
                   {{14, 6, 15, "8100", "7971"}},
                   15,
                   "6885"},
        CareerCase{"CivilPensionCappedAtForty", Request(1, 6, 1, 14, 30), {}, 15, "8100"},
        CareerCase{"CivilServiceBelowTwentyHasNoPension", Request(1, 6, 1, 14, 5), {}, 15, ""},
        // The teachers' ladder jumps after step 5: step 6 of the first level is 3865 + 6 × 260 + 85.
        CareerCase{"TeachersJumpAfterStepFive",
                   Request(7, 71, 5, 1),
                   {{0, 71, 5, "4905", "4863.55"}, {1, 71, 6, "5510", "5414.1"}},
                   2,
                   ""},
        // The health net includes the level's hours allowance (9950 × 0.70 for the consultant's first level).
        CareerCase{"HealthLevelNetCarriesTheHoursAllowance",
                   Request(91, 1, 1, 1),
                   {{1, 1, 2, "10410", "17038.1"}},
                   2,
                   ""},
        // At the first level's last step (11330) the second level's first step (11790) is the first not
        // below; its allowance is the second level's, 11790 × 0.65.
        CareerCase{"HealthPromotionTakesTheNewLevelsAllowance",
                   Request(91, 1, 4, 1, 0, {{1, 2}}),
                   {{1, 2, 1, "11790", "18992.4"}},
                   2,
                   ""},
        // The captain's increment drops to 230 from step 8: 11700 + 230.
        CareerCase{"CaptainIncrementFromStepEight",
                   Request(100, 103, 7, 1),
                   {{1, 103, 8, "11930", "11956.3"}},
                   2,
                   ""},
        // The military pension counts thirty-fifths, from 18 years, at most 35.
        CareerCase{"MilitaryPensionFullAtThirtyFive",
                   Request(100, 103, 1, 14, 21),
                   {{14, 103, 15, "13540", "13421.4"}},
                   15,
                   "13540"},
        CareerCase{"MilitaryPensionCappedAtThirtyFive", Request(100, 103, 1, 14, 30), {}, 15, "13540"},
        CareerCase{"MilitaryPensionFromEighteenYears", Request(100, 103, 1, 14, 4), {}, 15, "6963.43"},
        CareerCase{"MilitaryServiceBelowEighteenHasNoPension", Request(100, 103, 1, 14, 3), {}, 15, ""},
        // A rank of a single step: every year is that step.
        CareerCase{"JudgesSingleStepRank", Request(102, 131, 1, 2), {{2, 131, 1, "8970", "8162.7"}}, 3, ""}),
    [](const ::testing::TestParamInfo<CareerCase>& info) { return std::string(info.param.name); });

TEST(CareerProjection, EachYearsNetWithCostOfLivingUsesTheRequestedRate) {
    CareerRequest request = Request(1, 6, 15, 1);
    request.CostOfLivingRate = 0.15;
    // 7971 + 0.15 × 8100
    EXPECT_EQ(ProjectCareer(request).Rows.back().NetWithCostOfLiving, "9186");
}

TEST(CareerProjection, RefusedRequests) {
    struct Case {
        const char* name;
        CareerRequest request;
        CareerProblem problem;
    };
    const Case cases[] = {
        {"unknown scale", Request(55, 6, 1, 1), CareerProblem::UnknownScale},
        {"rank of another scale", Request(1, 71, 1, 1), CareerProblem::RankNotInScale},
        {"promotion to a rank of another scale", Request(1, 6, 1, 2, 0, {{1, 103}}),
         CareerProblem::RankNotInScale},
        {"step past the last", Request(1, 6, 16, 1), CareerProblem::StepNotInRank},
        {"step 0", Request(1, 6, 0, 1), CareerProblem::StepNotInRank},
        {"no years", Request(1, 6, 1, 0), CareerProblem::YearsOutOfRange},
        {"41 years", Request(1, 6, 1, 41), CareerProblem::YearsOutOfRange},
        {"negative service", Request(1, 6, 1, 1, -1), CareerProblem::ServiceOutOfRange},
        {"promotion after the last year", Request(1, 6, 1, 2, 0, {{3, 7}}),
         CareerProblem::PromotionYearOutOfRange},
        {"promotion in year 0", Request(1, 6, 1, 2, 0, {{0, 7}}), CareerProblem::PromotionYearOutOfRange},
        {"two promotions in one year", Request(1, 6, 1, 2, 0, {{1, 7}, {1, 8}}),
         CareerProblem::TwoPromotionsInOneYear},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCareerRequest(c.request), c.problem) << c.name;
    EXPECT_EQ(CheckCareerRequest(Request(1, 6, 1, 40, 0, {{1, 7}, {40, 8}})), CareerProblem::None);
}

}  // namespace
}  // namespace zanbarud
