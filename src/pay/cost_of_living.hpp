#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// One entry of the rate list Combo12: its text and its item data, the rate in percent.
struct CostOfLivingEntry {
    std::string_view Text;
    int ItemData;
};

// "5%", "10%", "15%" with item data 5, 10 and 15, in list order.
std::vector<CostOfLivingEntry> ListCostOfLivingEntries();

// The allowance rose to 10% in the Hijri year 1430 and to 15% after it: the position in
// ListCostOfLivingEntries of the rate that a start in hijriYear chooses.
int DefaultCostOfLivingIndex(int hijriYear);

// CostOfLivingRate, the fraction the window keeps: the chosen entry's item data / 100.
double CostOfLivingRateOf(int itemData);

// Texts that carry the rate. rateText is the text in Combo12's box, the chosen entry's text.
//   Check1's tooltip, naming the rate in force.
std::string CostOfLivingSwitchTooltip(std::string_view rateText);
//   Check1's caption: what the next click does ("+" and the rate while off, "-" and the rate while on).
std::string CostOfLivingSwitchCaption(bool switchOn, std::string_view rateText);
//   Label1(18), the heading of the ladder's net column.
std::string NetColumnHeading(bool switchOn, std::string_view rateText);
//   Frame12, around the allowance cells of the step details.
std::string CostOfLivingFrameCaption(std::string_view rateText);
//   Label45, the result heading of the addition panel.
std::string AdditionResultHeading(std::string_view rateText);
//   Label6(25), the heading of the percentage panel's allowance cell Label2(20).
std::string PercentageAllowanceHeading(std::string_view rateText);
//   Label6(24), the heading of the percentage panel's result TextHsab(11).
std::string PercentageResultHeading(std::string_view rateText);

}  // namespace zanbarud
