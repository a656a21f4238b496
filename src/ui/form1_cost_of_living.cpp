#include "pay/cost_of_living.hpp"
#include "ui/form1.hpp"

namespace zanbarud {

void Form1::ChooseCostOfLivingRate() {
    const int position = combo12_.ListIndex();
    if (position < 0) return;
    costOfLivingRate_ = CostOfLivingRateOf(combo12_.ItemData(position));

    const std::string_view rateText = combo12_.Text();
    frame12_.SetCaption(CostOfLivingFrameCaption(rateText));
    addition_.SetRateText(rateText);
    percentage_.SetRateText(rateText);

    // The tick stays as it is; only its caption and the net heading take the new rate.
    const bool on = check1_.Value() != 0;
    check1_.SetCaption(CostOfLivingSwitchCaption(on, rateText));
    check1_.SetToolTip(CostOfLivingSwitchTooltip(rateText));
    ladderHeadings_[2]->SetCaption(NetColumnHeading(on, rateText));

    SelectRank();
    SelectStep();
    // The basic salary did not change, so the percentage panel would not notice the new allowance.
    percentage_.Recompute();
}

void Form1::ToggleCostOfLiving() {
    // The tick has already flipped, and it decides what the caption and the heading say.
    const bool on = check1_.Value() != 0;
    const std::string_view rateText = combo12_.Text();
    check1_.SetCaption(CostOfLivingSwitchCaption(on, rateText));
    ladderHeadings_[2]->SetCaption(NetColumnHeading(on, rateText));
    SelectRank();
}

}  // namespace zanbarud
