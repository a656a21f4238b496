/*
 * Supplies the rate choices of the cost-of-living allowance and the captions that carry the chosen
 * rate. The position from DefaultCostOfLivingIndex picks an entry, whose item data becomes a
 * fraction through CostOfLivingRateOf and whose text is passed to the caption builders as
 * rateText.
 */
#include "pay/cost_of_living.hpp"

namespace zanbarud {
namespace {

constexpr std::string_view kNetHeading = "الصافي ";

// Copies head into an owned string first, because two string_view values cannot be added with +.
std::string Join(std::string_view head, std::string_view tail) {
    std::string text(head);
    text += tail;
    return text;
}

}  // namespace

std::vector<CostOfLivingEntry> ListCostOfLivingEntries() { return {{"5%", 5}, {"10%", 10}, {"15%", 15}}; }

// Year 1429 gives 0 (5%), 1430 gives 1 (10%) and 1431 gives 2 (15%).
int DefaultCostOfLivingIndex(int hijriYear) {
    if (hijriYear < 1430) return 0;
    if (hijriYear == 1430) return 1;
    return 2;
}

double CostOfLivingRateOf(int itemData) { return itemData / 100.0; }

std::string CostOfLivingSwitchTooltip(std::string_view rateText) {
    return Join(Join("إضافة ", rateText), " على الصافي");
}

std::string CostOfLivingSwitchCaption(bool switchOn, std::string_view rateText) {
    return Join(switchOn ? "-" : "+", rateText);
}

std::string NetColumnHeading(bool switchOn, std::string_view rateText) {
    if (!switchOn) return std::string(kNetHeading);
    return Join(Join(kNetHeading, "+"), rateText);
}

std::string CostOfLivingFrameCaption(std::string_view rateText) { return Join(rateText, " غلاء معيشة"); }

std::string AdditionResultHeading(std::string_view rateText) {
    return Join(Join("الصافي بعدإضافة النسبة +", rateText), "بدل غلاء");
}

std::string PercentageAllowanceHeading(std::string_view rateText) { return Join("الصافي +", rateText); }

std::string PercentageResultHeading(std::string_view rateText) { return Join("الصافي + ", rateText); }

}  // namespace zanbarud
