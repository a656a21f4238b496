#include "ui/mandate_panel.hpp"

namespace zanbarud {

MandatePanel::MandatePanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame2");
    frame_->SetCaption("الانتدابات");
    frame_->Move(-2655, 4080, 2655, 2000);
    (void)host_;
    (void)services_;
}

Frame& MandatePanel::PanelFrame() { return *frame_; }

void MandatePanel::FillDays() {}
void MandatePanel::ClearRates() {}
void MandatePanel::SetRates(const MandateRates& rates) { (void)rates; }
void MandatePanel::Combo4_Click() {}

}  // namespace zanbarud
