#include "pay/step_ladder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbarud {
namespace {

struct ExpectedRow {
    int step;
    const char* basic;
    const char* shownNet;  // "" where only the basic salary is checked
};

struct LadderCase {
    const char* name;
    RankParameters parameters;
    int scaleCode;
    RankCode rankCode;
    int sectorCode;
    std::vector<ExpectedRow> rows;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class StepLadderGolden : public ::testing::TestWithParam<LadderCase> {};

TEST_P(StepLadderGolden, RowsShowTheirBasicAndNet) {
    const LadderCase& c = GetParam();
    const std::vector<StepRow> ladder = BuildStepLadder(c.parameters, c.scaleCode, c.rankCode, c.sectorCode);
    ASSERT_EQ(ladder.size(), static_cast<std::size_t>(c.parameters.StepCount));
    for (std::size_t i = 0; i < ladder.size(); ++i) EXPECT_EQ(ladder[i].Step, static_cast<int>(i) + 1);
    for (const ExpectedRow& row : c.rows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        const StepRow& actual = ladder.at(static_cast<std::size_t>(row.step - 1));
        EXPECT_EQ(actual.Basic, row.basic);
        if (*row.shownNet != '\0') {
            EXPECT_EQ(ShownNet(actual, false, 0.15), row.shownNet);
        }
    }
}

// Parameters: StepCount, FirstSalary, Increment, Transport, InternalMandate.
INSTANTIATE_TEST_SUITE_P(
    Ranks, StepLadderGolden,
    ::testing::Values(
        // "المرتبة السادسة" of "موظف رسمي": first salary plus one increment a step.
        LadderCase{"SixthRank",
                   {15, 4390, 265, 600, 240},
                   1,
                   6,
                   1,
                   {{1, "4390", "4594.90"}, {5, "5450", "5559.50"}, {15, "8100", "7971.00"}}},
        // Teachers' first level: from step 6 the salary is computed from the first salary with s, not s − 1.
        LadderCase{"TeachersLevel1JumpsAtStep6",
                   {25, 3865, 260, 400, 0},
                   7,
                   71,
                   5,
                   {{1, "3865", "3917.15"},
                    {2, "4125", ""},
                    {3, "4385", ""},
                    {4, "4645", ""},
                    {5, "4905", ""},
                    {6, "5510", "5414.10"},
                    {7, "5770", ""},
                    {25, "10450", ""}}},
        // The third level's offset is negative.
        LadderCase{"TeachersLevel3NegativeOffset",
                   {25, 5555, 375, 600, 0},
                   7,
                   73,
                   5,
                   {{5, "7055", ""}, {6, "7800", ""}}},
        // The captain's increment drops to 230 from step 8; the military net adds 500.
        LadderCase{"CaptainIncrementDropsAtStep8",
                   {15, 9120, 430, 600, 300},
                   100,
                   103,
                   3,
                   {{1, "9120", "9399.20"}, {7, "11700", ""}, {8, "11930", ""}, {15, "13540", ""}}},
        // Only the captain's increment changes: a lieutenant keeps 330 past step 8.
        LadderCase{"LieutenantKeepsIncrement",
                   {15, 6515, 330, 600, 300},
                   100,
                   101,
                   3,
                   {{8, "8825", ""}, {15, "11135", ""}}},
        // "فريق أول": one step, no transport, the subsistence allowance still added.
        LadderCase{
            "LieutenantGeneralSingleStep", {1, 34500, 0, 0, 1125}, 100, 1010, 3, {{1, "34500", "31895.00"}}},
        // "أجر يومي": rank code 0.
        LadderCase{
            "DailyWage", {2, 3250, 200, 400, 99}, 8, 0, 1, {{1, "3250", "3357.50"}, {2, "3450", "3539.50"}}},
        // A health level's ladder net leaves out its hours allowance.
        LadderCase{"ConsultantLadderNetWithoutHoursAllowance",
                   {4, 9950, 460, 600, 525},
                   91,
                   911,
                   2,
                   {{1, "9950", "9654.50"}, {2, "10410", "10073.10"}}},
        // A health level without a mandate allowance still builds its ladder.
        LadderCase{"HealthAssistantWithoutMandate",
                   {4, 3105, 230, 400, std::nullopt},
                   97,
                   971,
                   2,
                   {{4, "3795", "3853.45"}}}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

TEST(StepLadder, NoStepsGiveNoRows) { EXPECT_TRUE(BuildStepLadder(RankParameters{}, 1, 6, 1).empty()); }

TEST(StepLadder, TeacherOffsetsByLevel) {
    const std::vector<std::pair<RankCode, int>> offsets = {{71, 85}, {72, 40}, {73, -5}, {74, 15},
                                                           {75, 40}, {76, 75}, {70, 0},  {6, 0}};
    for (const auto& [code, offset] : offsets) EXPECT_EQ(TeacherLevelOffset(code), offset) << code;
}

TEST(StepLadder, ShownNetAddsTheAllowanceOnlyWhileSwitchedOn) {
    const std::vector<StepRow> ladder = BuildStepLadder({15, 4390, 265, 600, 240}, 1, 6, 1);
    ASSERT_FALSE(ladder.empty());
    const StepRow& first = ladder.front();
    EXPECT_EQ(ShownNet(first, true, 0.15), "5253.40");
    EXPECT_EQ(ShownNet(first, true, 0.10), "5033.90");
    EXPECT_EQ(ShownNet(first, false, 0.10), "4594.90");
    // The stored net never carries the allowance.
    EXPECT_EQ(LadderEntryText(first), "01\t4390\t4594.90");
}

TEST(StepLadder, BasicsAreTheLadderTextsInStepOrder) {
    const std::vector<StepRow> ladder = BuildStepLadder({2, 3250, 200, 400, 99}, 8, 0, 1);
    EXPECT_EQ(LadderBasics(ladder), (std::vector<std::string>{"3250", "3450"}));
}

}  // namespace
}  // namespace zanbarud
