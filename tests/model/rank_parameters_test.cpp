/*
 * Checks LookupRankParameters, which turns a rank code and a selected step into pay figures or
 * into no value. Fixed rows pin exact figures, and ExpectParameters compares one such row field by
 * field. Wider tests walk from sector to scale to rank through the catalogue, build the code with
 * ComposeRankCode and test rules that must hold across the ranks listed there. Further tests pin
 * the irregular spots, which are the step-dependent increment of code 103 and the missing health
 * mandates, and the codes that must give no value.
 */
#include "model/rank_parameters.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

// Zero cannot mark a missing mandate because rows such as 71 expect a real mandate of 0, so a
// negative number does it.
constexpr int kAbsent = -1;

// Rows are filled by position, so the order of the fields is part of the table: {6, 15, 4390, 265,
// 600, 240} means code 6 with 15 steps, a first salary of 4390, an increment of 265, transport of
// 600 and a mandate of 240.
struct ParameterCase {
    int code;
    int steps;
    int first;
    int increment;
    int transport;
    int mandate;  // kAbsent: no internal mandate
};

// The ASSERT leaves just this helper when the code has no entry, so p is not read and a caller's
// loop still goes on to its next row.
void ExpectParameters(const ParameterCase& c, int selectedStep = 0) {
    const std::optional<RankParameters> p = LookupRankParameters(static_cast<RankCode>(c.code), selectedStep);
    ASSERT_TRUE(p.has_value()) << c.code;
    EXPECT_EQ(p->StepCount, c.steps) << c.code;
    EXPECT_EQ(p->FirstSalary, c.first) << c.code;
    EXPECT_EQ(p->Increment, c.increment) << c.code;
    EXPECT_EQ(p->Transport, c.transport) << c.code;
    if (c.mandate == kAbsent) {
        EXPECT_FALSE(p->InternalMandate.has_value()) << c.code;
    } else {
        EXPECT_EQ(p->InternalMandate, std::optional<int>(c.mandate)) << c.code;
    }
}

// One or two rows of every scale plus the awkward ones: a teacher's mandate of 0 is a value, a
// health level's missing mandate is not.
TEST(LookupRankParameters, GoldenRows) {
    const ParameterCase cases[] = {
        {6, 15, 4390, 265, 600, 240},       {1, 15, 1725, 115, 400, 113},
        {11, 14, 9390, 460, 600, 450},      {15, 10, 17250, 750, 0, 600},
        {31, 16, 1095, 85, 400, 113},       {33, 20, 2245, 165, 400, 113},
        {41, 15, 1485, 105, 400, 113},      {44, 15, 3355, 210, 400, 113},
        {0, 2, 3250, 200, 400, 99},         {71, 25, 3865, 260, 400, 0},
        {75, 24, 7005, 440, 600, 0},        {76, 20, 8050, 515, 600, 0},
        {61, 15, 16015, 635, 650, 600},     {65, 15, 5780, 360, 600, 300},
        {911, 4, 9950, 460, 600, 525},      {917, 4, 23790, 740, 600, 600},
        {922, 4, 9940, 460, 600, 450},      {923, 4, 11780, 510, 600, kAbsent},
        {937, 4, 18540, 645, 600, kAbsent}, {961, 4, 3680, 280, 400, kAbsent},
        {981, 4, 2185, 185, 400, kAbsent},  {987, 4, 8285, 395, 600, kAbsent},
        {101, 15, 6515, 330, 600, 300},     {104, 15, 11680, 230, 600, 450},
        {109, 9, 21565, 1080, 600, 600},    {1010, 1, 34500, 0, 0, 1125},
        {111, 15, 2160, 110, 400, 113},     {117, 15, 6145, 310, 400, 150},
        {131, 1, 8970, 0, 0, 300},          {139, 1, 34500, 0, 0, 1125},
        {1310, 1, 36300, 0, 0, 0},          {121, 1, 6415, 0, 600, 0},
        {128, 15, 15790, 600, 600, 0},      {129, 1, 28750, 0, 0, 0},
    };
    for (const ParameterCase& c : cases) ExpectParameters(c);
}

TEST(LookupRankParameters, CaptainIncrementDropsTo230FromStepEight) {
    struct Case {
        int step;
        int increment;
    };
    // Steps 7 and 8 sit on either side of the drop. Step 16 lies past the 15 steps of the rank and
    // keeps 230, while 0 and -1 give the 430 of the early steps.
    const Case cases[] = {{0, 430}, {1, 430}, {7, 430}, {8, 230}, {9, 230}, {15, 230}, {16, 230}, {-1, 430}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ExpectParameters({103, 15, 9120, c.increment, 600, 300}, c.step);
    }
}

TEST(LookupRankParameters, SelectedStepChangesNothingButTheCaptainsIncrement) {
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                const RankCode code = ComposeRankCode(scale.code, rank.code);
                if (code == 103) continue;
                const auto none = LookupRankParameters(code, 0);
                ASSERT_TRUE(none.has_value()) << code;
                // Steps 7 and 8 straddle the captain's change. Step 25 is the largest step count
                // the catalogue may hold, so for shorter ranks it lies beyond the last step and
                // still must change nothing.
                for (int step : {1, 7, 8, 25}) {
                    const auto at = LookupRankParameters(code, step);
                    ASSERT_TRUE(at.has_value());
                    EXPECT_EQ(at->Increment, none->Increment) << code << " step " << step;
                    EXPECT_EQ(at->FirstSalary, none->FirstSalary) << code;
                }
            }
        }
    }
}

TEST(LookupRankParameters, HealthMandateIsAbsentExceptForConsultantsAndTheFirstTwoSpecialistLevels) {
    for (int scale = 91; scale <= 98; ++scale) {
        for (int level = 1; level <= 7; ++level) {
            const auto p = LookupRankParameters(ComposeRankCode(scale, level), 0);
            ASSERT_TRUE(p.has_value()) << scale << "/" << level;
            // Of the 56 codes visited, 9 carry a mandate: 911 to 917, 921 and 922. Code 923 is the
            // first without one.
            const bool expected = scale == 91 || (scale == 92 && level <= 2);
            EXPECT_EQ(p->InternalMandate.has_value(), expected) << scale << "/" << level;
        }
    }
}

TEST(LookupRankParameters, CodesWithoutEntryGiveNothingNoRangeOrDefault) {
    // Code 0 is not in this list because it is a real rank, with two steps in GoldenRows.
    for (int code : {5000, 16,   30,   34,  40,
                     45,   60,   66,   70,  77,
                     90,   910,  918,  990, 100,
                     110,  118,  120,  130, 140,
                     1011, 1311, 9110, -1,  int{kNoRankCode}}) {
        EXPECT_FALSE(LookupRankParameters(static_cast<RankCode>(code), 0).has_value()) << code;
    }
}

TEST(LookupRankParameters, EveryRankHasSaneFigures) {
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                const RankCode code = ComposeRankCode(scale.code, rank.code);
                const auto p = LookupRankParameters(code, 0);
                ASSERT_TRUE(p.has_value()) << code;
                EXPECT_GE(p->StepCount, 1) << code;
                EXPECT_LE(p->StepCount, 25) << code;
                EXPECT_GT(p->FirstSalary, 0) << code;
                EXPECT_GE(p->Increment, 0) << code;
                // A rank of one step has nothing to grow by.
                if (p->StepCount == 1) {
                    EXPECT_EQ(p->Increment, 0) << code;
                }
                EXPECT_TRUE(p->Transport == 0 || p->Transport == 400 || p->Transport == 600 ||
                            p->Transport == 650)
                    << code;
                if (sector.code == kHealthSectorCode) {
                    EXPECT_EQ(p->StepCount, 4) << code;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud
