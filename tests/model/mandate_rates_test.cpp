/*
 * Pins the rates LookupMandateRates returns for a scale, a rank's own code and a step. Literal
 * rows check chosen ranks, a table of step edges covers scale 7, where the rates change with the
 * step, and another table lists arguments that must find nothing. Two further tests draw their
 * ranks from the catalogue lists, one of them taking the ladder length from LookupRankParameters.
 * That function wants the composed rank code, whereas the rate lookup wants scale and own code
 * separately.
 */
#include "model/mandate_rates.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"

namespace zanbarud {
namespace {

// One table row: the first three members are the lookup arguments, the other four the expected
// result. Rows are filled by position, so reordering the members would shift the meaning of both
// tables.
struct RateCase {
    int scale;
    int own;
    int step;
    double internalMandate;
    double externalMandate;
    double internalTransport;
    double externalTransport;
};

TEST(LookupMandateRates, GoldenRows) {
    // Rank 6 of scale 1 appears at steps 1, 5 and 15 with equal rates, because its step has no
    // influence. Internal and external transport can differ, as in 20 and 300 for rank 14.
    const RateCase cases[] = {
        {1, 6, 1, 240, 360, 20, 20},
        {1, 6, 5, 240, 360, 20, 20},
        {1, 6, 15, 240, 360, 20, 20},
        {1, 1, 1, 113, 169, 13.33, 13.33},
        {1, 5, 3, 150, 225, 13.33, 13.33},
        {1, 13, 1, 525, 788, 20, 20},
        {1, 14, 1, 600, 900, 20, 300},
        {1, 15, 1, 600, 900, 50, 300},
        {2, 31, 1, 113, 169, 13.33, 13.33},
        {3, 44, 15, 113, 169, 13.33, 13.33},
        {6, 61, 1, 600, 900, 21.66, 300},
        {6, 63, 1, 525, 788, 20, 20},
        {6, 65, 1, 300, 450, 20, 20},
        {96, 1, 1, 150, 225, 13.33, 13.33},
        {96, 2, 1, 240, 360, 20, 20},
        {93, 7, 1, 600, 900, 20, 300},  // by the level, not by the composed 937
        {91, 5, 1, 600, 900, 50, 300},
        {92, 5, 1, 600, 900, 20, 300},
        {97, 7, 4, 450, 675, 0, 0},
        {98, 1, 1, 133, 169, 0, 0},  // 133, not the 113 of the usual pair
        {98, 2, 1, 133, 169, 0, 0},
        {98, 3, 1, 150, 225, 0, 0},
        {98, 7, 1, 300, 450, 0, 0},
        {100, 103, 8, 300, 750, 20, 20},
        {100, 1010, 1, 1125, 1875, 20, 20},
        {101, 111, 1, 113, 282.5, 5, 10},
        {101, 116, 1, 120, 300, 5, 10},
        {101, 117, 1, 150, 375, 5, 10},
        {102, 131, 1, 300, 450, 20, 30},
        {102, 137, 1, 525, 788, 20, 30},
        {102, 138, 1, 600, 900, 20, 300},
        {102, 139, 1, 1125, 1875, 0, 500},
    };
    for (const RateCase& c : cases) {
        const auto r = LookupMandateRates(c.scale, c.own, c.step);
        // Must stop on an empty result, since the next lines dereference it.
        ASSERT_TRUE(r.has_value()) << c.scale << "/" << c.own << "/" << c.step;
        // Compares doubles exactly, which holds while a rate comes from the same literal as here;
        // a rate worked out by arithmetic could differ in its last bit.
        EXPECT_EQ(r->InternalMandateRate, c.internalMandate) << c.scale << "/" << c.own;
        EXPECT_EQ(r->ExternalMandateRate, c.externalMandate) << c.scale << "/" << c.own;
        EXPECT_EQ(r->InternalTransportRate, c.internalTransport) << c.scale << "/" << c.own;
        EXPECT_EQ(r->ExternalTransportRate, c.externalTransport) << c.scale << "/" << c.own;
    }
}

// The edges of every teacher step range, each side.
TEST(LookupMandateRates, TeacherRatesFollowTheStepRangeOfTheLevel) {
    // For rank 71 step 6 still gives 240/360, step 7 begins 300/450 and step 17 begins 450/675.
    // The other ranks change at other steps: 73 already at 2 and 8, 74 at 6 and 19.
    const RateCase cases[] = {
        {7, 71, 6, 240, 360, 20, 20},  {7, 71, 7, 300, 450, 20, 20},  {7, 71, 16, 300, 450, 20, 20},
        {7, 71, 17, 450, 675, 20, 20}, {7, 71, 25, 450, 675, 20, 20}, {7, 72, 4, 240, 360, 20, 20},
        {7, 72, 5, 300, 450, 20, 20},  {7, 72, 11, 300, 450, 20, 20}, {7, 72, 12, 450, 675, 20, 20},
        {7, 73, 1, 240, 360, 20, 20},  {7, 73, 2, 300, 450, 20, 20},  {7, 73, 7, 300, 450, 20, 20},
        {7, 73, 8, 450, 675, 20, 20},  {7, 74, 5, 300, 450, 20, 20},  {7, 74, 6, 450, 675, 20, 20},
        {7, 74, 18, 450, 675, 20, 20}, {7, 74, 19, 525, 788, 20, 20}, {7, 74, 24, 525, 788, 20, 20},
        {7, 75, 4, 300, 450, 20, 20},  {7, 75, 5, 450, 675, 20, 20},  {7, 75, 19, 525, 788, 20, 20},
        {7, 75, 25, 525, 788, 20, 20}, {7, 76, 1, 300, 450, 20, 20},  {7, 76, 2, 450, 675, 20, 20},
        {7, 76, 14, 450, 675, 20, 20}, {7, 76, 15, 525, 788, 20, 20}, {7, 76, 20, 525, 788, 20, 20},
    };
    for (const RateCase& c : cases) {
        const auto r = LookupMandateRates(c.scale, c.own, c.step);
        ASSERT_TRUE(r.has_value()) << c.own << " step " << c.step;
        EXPECT_EQ(r->InternalMandateRate, c.internalMandate) << c.own << " step " << c.step;
        EXPECT_EQ(r->ExternalMandateRate, c.externalMandate) << c.own << " step " << c.step;
        // Transport is 20 both ways in each row of this table, whatever the step.
        EXPECT_EQ(r->InternalTransportRate, 20) << c.own << " step " << c.step;
        EXPECT_EQ(r->ExternalTransportRate, 20) << c.own << " step " << c.step;
    }
}

TEST(LookupMandateRates, NoEntry) {
    struct Case {
        int scale;
        int own;
        int step;
    };
    // 93 with 937 fails because the lookup expects the level 7, not the composed code. 2 with 41
    // and 3 with 31 are real ranks under the wrong scale. For scale 7 the step is checked against
    // the rank's own ladder: 74 has rates at 24 but none at 25, and 76 ends at 20.
    const Case cases[] = {
        {8, 0, 1},     {8, 0, 2},   {102, 1310, 1}, {93, 937, 1}, {91, 0, 1},  {91, 8, 1},    {7, 73, 0},
        {7, 73, 26},   {7, 74, 25}, {7, 76, 21},    {7, 76, -1},  {7, 77, 1},  {1, 0, 1},     {1, 16, 1},
        {2, 34, 1},    {2, 41, 1},  {3, 31, 1},     {3, 45, 1},   {6, 66, 1},  {100, 110, 1}, {101, 118, 1},
        {102, 130, 1}, {0, 1, 1},   {99, 1, 1},     {90, 1, 1},   {104, 1, 1}, {-1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(LookupMandateRates(c.scale, c.own, c.step).has_value())
            << c.scale << "/" << c.own << "/" << c.step;
    }
    // These nine ranks are in the catalogue and have parameters, so an empty result here means "no
    // rates", not "unknown rank". Callers must handle both alike.
    for (int own = 121; own <= 129; ++own) {
        EXPECT_FALSE(LookupMandateRates(103, own, 1).has_value()) << own;
    }
}

// Every step of every ladder the catalogue offers has rates, except the scales and ranks that carry none.
TEST(LookupMandateRates, EveryStepOfEveryLadderIsCoveredWhereRatesExist) {
    // Counts rank and step pairs, not ranks.
    int looked = 0;
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                const auto p = LookupRankParameters(ComposeRankCode(scale.code, rank.code), 0);
                ASSERT_TRUE(p.has_value());
                // The complete list of exceptions: two whole scales and one single rank of scale
                // 102.
                const bool none =
                    scale.code == 8 || scale.code == 103 || (scale.code == 102 && rank.code == 1310);
                for (int step = 1; step <= p->StepCount; ++step) {
                    ++looked;
                    const auto r = LookupMandateRates(scale.code, rank.code, step);
                    // Works in both directions: missing rates fail, and so do rates for a rank
                    // that should have none.
                    ASSERT_EQ(r.has_value(), !none) << scale.code << "/" << rank.code << " step " << step;
                    if (!r) continue;
                    EXPECT_GT(r->InternalMandateRate, 0);
                    // The external mandate is strictly higher, while transport may be equal, as in
                    // 20/20 or 0/0.
                    EXPECT_GT(r->ExternalMandateRate, r->InternalMandateRate);
                    EXPECT_LE(r->InternalTransportRate, r->ExternalTransportRate);
                    // Asks again with the same arguments, so a result that depended on an earlier
                    // call would show up.
                    const auto again = LookupMandateRates(scale.code, rank.code, step);
                    ASSERT_TRUE(again.has_value());
                    EXPECT_EQ(again->ExternalMandateRate, r->ExternalMandateRate);
                }
            }
        }
    }
    // Proves that the loops ran, and that ladders have more than one step: one step for each of
    // the 126 ranks would give just 126.
    EXPECT_GT(looked, 126);
}

TEST(LookupMandateRates, StepMattersOnlyForTeachers) {
    // Steps 0 and 25 must behave like step 1 here, so these scales don't check the step's range;
    // scale 7 returns nothing for step 0.
    for (int scale : {1, 6, 91, 98, 100, 101, 102}) {
        for (const Rank& rank : ListRanks(scale)) {
            const auto first = LookupMandateRates(scale, rank.code, 1);
            const auto none = LookupMandateRates(scale, rank.code, 0);
            const auto late = LookupMandateRates(scale, rank.code, 25);
            ASSERT_EQ(first.has_value(), none.has_value());
            ASSERT_EQ(first.has_value(), late.has_value());
            // Rank 1310 of scale 102 has no rates at any of the three steps, leaving nothing to
            // dereference.
            if (!first) continue;
            EXPECT_EQ(first->InternalMandateRate, late->InternalMandateRate) << scale << "/" << rank.code;
            EXPECT_EQ(first->ExternalMandateRate, none->ExternalMandateRate) << scale << "/" << rank.code;
        }
    }
}

}  // namespace
}  // namespace zanbarud
