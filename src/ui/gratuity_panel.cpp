#include "ui/gratuity_panel.hpp"

namespace zanbarud {

GratuityPanel::GratuityPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    frame_ = &form_.Make<Frame>("Frame7");
    frame_->SetCaption("مكافأة نهاية الخدمة");
    frame_->Move(-2775, 3720, 2775, 2000);
    (void)host_;
    (void)services_;
}

Frame& GratuityPanel::PanelFrame() { return *frame_; }

void GratuityPanel::FillTeacherYears() {}
void GratuityPanel::ChooseSubPanel() {}
void GratuityPanel::WriteUnroundedTotal() {}
void GratuityPanel::SetBasicSalary(std::string_view basicText) { (void)basicText; }
void GratuityPanel::Text4_Change() {}

}  // namespace zanbarud
