#include "ui/leave_panel.hpp"

namespace zanbarud {

LeavePanel::LeavePanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame11");
    frame_->SetCaption("تعويض الإجازات");
    frame_->Move(-2655, 4200, 2655, 2000);
    (void)host_;
    (void)services_;
}

Frame& LeavePanel::PanelFrame() { return *frame_; }

void LeavePanel::SetBasicSalary(std::string_view basicText) { (void)basicText; }

}  // namespace zanbarud
