#include "ui/leave_panel.hpp"

#include "calculators/calculator_explanations.hpp"
#include "calculators/leave_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2655;
constexpr double kFrameTop = 4200;
constexpr double kFrameHeight = 2280;

// Right to left: headings (as wide as "مبلغ تعويض الإجازات" needs), then the figures.
constexpr double kHeadingLeft = 1065;
constexpr double kHeadingWidth = 1500;
constexpr double kValueLeft = 120;
constexpr double kValueWidth = 930;

}  // namespace

// The panel reads nothing of the main window's selection: everything it needs is handed to it.
LeavePanel::LeavePanel(Window& form, MainWindowState& /*host*/, Services& services)
    : form_(form), services_(services) {
    const form1_texts::LeavePanelTexts& texts = form1_texts::kLeavePanel;
    frame_ = &form_.Make<Frame>("Frame11");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    MakePanelHeading(form_, "Label6(43)", frame_, texts.BasicHeading, kHeadingLeft, 300, kHeadingWidth);
    text6_ = &MakePanelField(form_, "Text6", frame_, "0", kValueLeft, 300, kValueWidth);
    MakePanelHeading(form_, "Label6(44)", frame_, texts.DaysHeading, kHeadingLeft, 660, kHeadingWidth);
    text5_ = &MakePanelField(form_, "Text5", frame_, "0", kValueLeft, 660, kValueWidth);
    MakePanelHeading(form_, "Label6(45)", frame_, texts.CompensationHeading, kHeadingLeft, 1020,
                     kHeadingWidth);
    label36_ = &MakePanelValueCell(form_, "Label36", frame_, "0", kValueLeft, 1020, kValueWidth);
    label36_->SetFontBold(true);
    Label& note = MakePanelCaption(form_, "Label37", frame_, texts.CeilingNote, kValueLeft, 1440,
                                   kFrameWidth - 2 * kValueLeft, 720);
    note.SetWordWrap(true);

    // Handlers, once every field holds its starting text. The basic salary takes any text (the step
    // selection writes it); only the days are filtered.
    AttachKeyFilter(*text5_, kDecimalDigits, services_.beeper);
    text5_->OnClick = [this] { text5_->SetText({}); };
    text5_->OnChange = [this] { Recompute(); };
    text6_->OnChange = [this] { Recompute(); };
    label36_->OnDblClick = [this] { CopyFigure(label36_->Caption(), services_); };
}

Frame& LeavePanel::PanelFrame() { return *frame_; }

void LeavePanel::SetBasicSalary(std::string_view basicText) { text6_->SetText(basicText); }

void LeavePanel::Recompute() {
    const double basic = ParseNumber(text6_->Text());
    const double days = ParseNumber(text5_->Text());
    const std::string compensation = ComputeLeaveCompensation(basic, days).Compensation;
    label36_->SetCaption(compensation);
    label36_->SetToolTip(ExplainLeaveCompensation(basic, days, compensation));
}

}  // namespace zanbarud
