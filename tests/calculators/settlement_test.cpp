#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/settlement_calculator.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

std::vector<std::string> Ladder(int first, int increment, int steps) {
    std::vector<std::string> ladder;
    for (int s = 0; s < steps; ++s) ladder.push_back(std::to_string(first + s * increment));
    return ladder;
}

// The general rank 4390 + (step − 1) × 265 and a military officer 6515 + (step − 1) × 330.
const std::vector<std::string> kGeneral = Ladder(4390, 265, 15);
const std::vector<std::string> kOfficer = Ladder(6515, 330, 15);

struct SettlementCase {
    const char* name;
    int scaleCode;
    const std::vector<std::string>* ladder;
    int step;  // 1-based
    int years;
    int months;
    double amount;
    const char* text;
};

void PrintTo(const SettlementCase& c, std::ostream* os) { *os << c.name; }

class SettlementGolden : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(SettlementGolden, AmountAndShownText) {
    const SettlementCase& c = GetParam();
    const SettlementResult r = ComputeSettlement(c.scaleCode, *c.ladder, c.step - 1, c.years, c.months);
    EXPECT_EQ(r.Amount, c.amount);
    EXPECT_EQ(r.Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    General, SettlementGolden,
    ::testing::Values(
        SettlementCase{"FiveYearsThreeMonthsAtTenPercent", 1, &kGeneral, 5, 5, 3, 34335, "34335"},
        // The rate follows the years entry alone.
        SettlementCase{"NineYearsElevenMonthsStillTenPercent", 1, &kGeneral, 5, 9, 11, 64855, "64855"},
        SettlementCase{"TenYearsZeroMonthsElevenPercent", 1, &kGeneral, 5, 10, 0, 71940, "71940"},
        SettlementCase{"TwelveYearsSixMonths", 1, &kGeneral, 5, 12, 6, 89925, "89925"},
        // Education and health scales take the same rule.
        SettlementCase{"TeachersTakeGeneralRule", 7, &kGeneral, 5, 5, 3, 34335, "34335"}),
    [](const ::testing::TestParamInfo<SettlementCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Military, SettlementGolden,
    ::testing::Values(
        // Band under four years: three quarters of each year's own step.
        SettlementCase{"ThreeYearsWalkTheLadder", 100, &kOfficer, 1, 3, 0, 15401.25, "15401.25"},
        SettlementCase{"ThreeYearsSixMonthsHalfToEvenCent", 100, &kOfficer, 1, 3, 6, 18215.62, "18215.62"},
        SettlementCase{"ThreeYearsElevenMonths", 100, &kOfficer, 1, 3, 11, 20560.94, "20560.94"},
        // Steps past the last one add nothing.
        SettlementCase{"LastStepTwoYears", 100, &kOfficer, 15, 2, 0, 8351.25, "8351.25"},
        // Four and five years: one salary a year.
        SettlementCase{"FourYearsSixMonths", 100, &kOfficer, 1, 4, 6, 29317.5, "29317.5"},
        SettlementCase{"FiveYearsElevenMonths", 100, &kOfficer, 1, 5, 11, 38547.08, "38547.08"},
        // Six to ten years: two salaries a year.
        SettlementCase{"SixYears", 100, &kOfficer, 1, 6, 0, 78180, "78180"},
        SettlementCase{"TenYearsExactlyTwentySalaries", 100, &kOfficer, 1, 10, 0, 130300, "130300"},
        // Past ten years: three salaries a year on top of twenty.
        SettlementCase{"TenYearsOneMonth", 100, &kOfficer, 1, 10, 1, 131928.75, "131928.75"},
        SettlementCase{"ElevenYears", 100, &kOfficer, 1, 11, 0, 149845, "149845"},
        // The enlisted scale takes the same bands.
        SettlementCase{"EnlistedSixYears", 101, &kOfficer, 1, 6, 0, 78180, "78180"}),
    [](const ::testing::TestParamInfo<SettlementCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Judiciary, SettlementGolden,
    ::testing::Values(SettlementCase{"JudgesGetNothing", 102, &kGeneral, 5, 12, 6, 0, "0"},
                      SettlementCase{"InvestigationGetsNothing", 103, &kOfficer, 1, 3, 6, 0, "0"}),
    [](const ::testing::TestParamInfo<SettlementCase>& info) { return std::string(info.param.name); });

TEST(Settlement, EmptyLadderGivesZeroUnderEveryRule) {
    const std::vector<std::string> empty;
    for (int scaleCode : {1, 7, 91, 100, 101, 102}) {
        for (int years : {1, 3, 5, 8, 10, 17}) {
            const SettlementResult r = ComputeSettlement(scaleCode, empty, -1, years, 6);
            EXPECT_EQ(r.Text, "0") << scaleCode << " " << years;
        }
    }
}

// The ladders the examples describe, built from the tables: "المرتبة السادسة" and "ملازم".
TEST(Settlement, FromTheBuiltLadders) {
    const std::vector<std::string> sixth =
        LadderBasics(BuildStepLadder(LookupRankParameters(6, 0).value(), 1, 6, 1));
    const std::vector<std::string> lieutenant =
        LadderBasics(BuildStepLadder(LookupRankParameters(101, 0).value(), 100, 101, 3));
    EXPECT_EQ(sixth, kGeneral);
    EXPECT_EQ(lieutenant, kOfficer);
    EXPECT_EQ(ComputeSettlement(1, sixth, 4, 5, 3).Text, "34335");
    EXPECT_EQ(ComputeSettlement(100, lieutenant, 0, 3, 6).Text, "18215.62");
}

}  // namespace
}  // namespace zanbarud
