#include "ui/settlement_panel.hpp"

namespace zanbarud {

SettlementPanel::SettlementPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame3");
    frame_->SetCaption("تصفية الاستحقاقات");
    frame_->Move(-2655, 4320, 2655, 2000);
    (void)host_;
    (void)services_;
}

Frame& SettlementPanel::PanelFrame() { return *frame_; }

void SettlementPanel::FillYears(bool militarySector) { (void)militarySector; }
void SettlementPanel::SelectNoMonths() {}
void SettlementPanel::Recompute() {}

}  // namespace zanbarud
