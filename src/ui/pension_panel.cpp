#include "ui/pension_panel.hpp"

namespace zanbarud {

PensionPanel::PensionPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame4");
    frame_->SetCaption("الراتب التقاعدي");
    frame_->Move(-2655, 4080, 2655, 2000);
    (void)host_;
    (void)services_;
}

Frame& PensionPanel::PanelFrame() { return *frame_; }

void PensionPanel::FillYears(bool militarySector) { (void)militarySector; }
void PensionPanel::SelectNoMonths() {}
void PensionPanel::Recompute() {}

}  // namespace zanbarud
