#include "ui/addition_panel.hpp"

namespace zanbarud {

AdditionPanel::AdditionPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame16");
    frame_->SetCaption("");
    frame_->Move(-3615, 3480, 3615, 2000);
    (void)host_;
    (void)services_;
}

Frame& AdditionPanel::PanelFrame() { return *frame_; }

void AdditionPanel::SelectNoAbsence() {}
void AdditionPanel::Text8_Change() {}
void AdditionPanel::Text9_Change() {}
void AdditionPanel::RecomputeResult() {}
void AdditionPanel::Combo11_Click() {}
void AdditionPanel::SetRateText(std::string_view rateText) { (void)rateText; }

}  // namespace zanbarud
