#include "ui/percentage_panel.hpp"

namespace zanbarud {

PercentagePanel::PercentagePanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame10");
    frame_->SetCaption("حسابات على الراتب الأساسي للدرجة المحددة  ");
    frame_->Move(-3735, 3480, 3735, 2000);
    (void)host_;
    (void)services_;
}

Frame& PercentagePanel::PanelFrame() { return *frame_; }

void PercentagePanel::SetCostOfLivingAmount(std::string_view amountText) { (void)amountText; }
void PercentagePanel::SetFirstSalaryAndBasic(std::string_view firstSalaryText, std::string_view basicText) {
    (void)firstSalaryText;
    (void)basicText;
}
void PercentagePanel::Recompute() {}
void PercentagePanel::SetRateText(std::string_view rateText) { (void)rateText; }

}  // namespace zanbarud
