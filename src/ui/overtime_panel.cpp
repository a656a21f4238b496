#include "ui/overtime_panel.hpp"

namespace zanbarud {

OvertimePanel::OvertimePanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame8");
    frame_->SetCaption("خارج دوام");
    frame_->Move(-2895, 3720, 2895, 2000);
    (void)host_;
    (void)services_;
}

Frame& OvertimePanel::PanelFrame() { return *frame_; }

void OvertimePanel::FillDayLists() {}
void OvertimePanel::Text2_Change(int index) { (void)index; }

}  // namespace zanbarud
