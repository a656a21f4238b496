/*
 * Checks the cost-of-living choices and the texts built from them. A Hijri year yields an index,
 * the index picks an entry from the list, and that entry's ItemData gives the rate as a fraction.
 * The captions, headings and tooltip take the entry's text instead, so number and text reach the
 * screen by separate paths.
 */
#include "pay/cost_of_living.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// The cases sit on both sides of each change: 1429 still gives 0, 1430 alone gives 1, and 1431
// already gives 2.
TEST(DefaultCostOfLivingIndex, FollowsTheHijriYear) {
    const std::vector<std::pair<int, int>> cases = {{1400, 0}, {1429, 0}, {1430, 1}, {1431, 2}, {1447, 2}};
    for (const auto& [year, index] : cases) EXPECT_EQ(DefaultCostOfLivingIndex(year), index) << year;
}

TEST(CostOfLivingEntries, TextsAndItemDataInListOrder) {
    const std::vector<CostOfLivingEntry> entries = ListCostOfLivingEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, "5%");
    EXPECT_EQ(entries[0].ItemData, 5);
    EXPECT_EQ(entries[1].Text, "10%");
    EXPECT_EQ(entries[1].ItemData, 10);
    EXPECT_EQ(entries[2].Text, "15%");
    EXPECT_EQ(entries[2].ItemData, 15);
}

TEST(CostOfLivingRate, IsTheItemDataAsAFraction) {
    // The default of 1447 is 15%.
    const CostOfLivingEntry chosen = ListCostOfLivingEntries().at(DefaultCostOfLivingIndex(1447));
    // EXPECT_EQ compares doubles exactly, so the rate must be the very double that the literal
    // denotes.
    EXPECT_EQ(CostOfLivingRateOf(chosen.ItemData), 0.15);
    EXPECT_EQ(CostOfLivingRateOf(5), 0.05);
    EXPECT_EQ(CostOfLivingRateOf(10), 0.10);
}

TEST(CostOfLivingTexts, SwitchCaptionAndNetHeadingFollowTheState) {
    EXPECT_EQ(CostOfLivingSwitchCaption(false, "15%"), "+15%");
    EXPECT_EQ(CostOfLivingSwitchCaption(true, "10%"), "-10%");
    // While the addition is off the rate text is ignored, but the trailing space stays.
    EXPECT_EQ(NetColumnHeading(false, "10%"), "الصافي ");
    EXPECT_EQ(NetColumnHeading(true, "10%"), "الصافي +10%");
    EXPECT_EQ(NetColumnHeading(true, "5%"), "الصافي +5%");
    EXPECT_EQ(CostOfLivingSwitchTooltip("10%"), "إضافة 10% على الصافي");
    EXPECT_EQ(CostOfLivingSwitchTooltip("15%"), "إضافة 15% على الصافي");
}

TEST(CostOfLivingTexts, HeadingsCarryTheRateText) {
    EXPECT_EQ(CostOfLivingFrameCaption("5%"), "5% غلاء معيشة");
    EXPECT_EQ(AdditionResultHeading("10%"), "الصافي بعدإضافة النسبة +10%بدل غلاء");
    EXPECT_EQ(PercentageAllowanceHeading("15%"), "الصافي +15%");
    EXPECT_EQ(PercentageResultHeading("5%"), "الصافي + 5%");
}

TEST(CostOfLivingTexts, TypedRateTextIsUsedAsItStands) {
    EXPECT_EQ(CostOfLivingSwitchCaption(false, "abc"), "+abc");
    // An empty rate text still leaves the separating space in front.
    EXPECT_EQ(CostOfLivingFrameCaption(""), " غلاء معيشة");
}

}  // namespace
}  // namespace zanbarud
