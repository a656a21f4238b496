#include "ui/gratuity_panel.hpp"

#include <optional>
#include <string>

#include "calculators/calculator_explanations.hpp"
#include "calculators/gratuity_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2775;
constexpr double kFrameTop = 3720;
constexpr double kFrameHeight = 2775;

// The three sub-panels lie on top of one another inside the frame; one is visible at a time.
constexpr double kPictureLeft = 60;
constexpr double kPictureTop = 240;
constexpr double kPictureWidth = 2655;
constexpr double kPictureHeight = 2475;

// Inside a sub-panel, right to left: the heading, then its figure.
constexpr double kHeadingLeft = 1245;
constexpr double kHeadingWidth = 1350;
constexpr double kValueLeft = 60;
constexpr double kValueWidth = 1125;
constexpr double kFullWidth = 2535;
// Picture2's headings are longer, its figures shorter.
constexpr double kWorkerHeadingLeft = 1065;
constexpr double kWorkerHeadingWidth = 1530;
constexpr double kWorkerValueWidth = 945;

}  // namespace

GratuityPanel::GratuityPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    const form1_texts::GratuityPanelTexts& texts = form1_texts::kGratuityPanel;
    frame_ = &form_.Make<Frame>("Frame7");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    picture1_ = &form_.Make<Picture>("Picture1", frame_);
    picture2_ = &form_.Make<Picture>("Picture2", frame_);
    picture3_ = &form_.Make<Picture>("Picture3", frame_);
    for (Picture* picture : {picture1_, picture2_, picture3_}) {
        StyleInnerContainer(*picture, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    }
    picture1_->SetVisible(false);
    picture2_->SetVisible(false);

    // Picture1: three basic salaries plus the leave balance. The total is shown unrounded after a panel
    // switch (sixteen characters), so its row gives the figure most of the width.
    MakePanelHeading(form_, "Label6(6)", picture1_, texts.FixedLeaveDaysPrompt, kValueLeft, 60, kFullWidth);
    text4_ = &MakePanelField(form_, "Text4", picture1_, "0", 705, 405, 1245);
    MakePanelHeading(form_, "Label6(7)", picture1_, texts.FixedAwardHeading, kHeadingLeft, 825,
                     kHeadingWidth);
    label27_ = &MakePanelValueCell(form_, "Label27", picture1_, "0", kValueLeft, 825, kValueWidth);
    MakePanelHeading(form_, "Label6(8)", picture1_, texts.FixedCompensationHeading, kHeadingLeft, 1170,
                     kHeadingWidth);
    label28_ = &MakePanelValueCell(form_, "Label28", picture1_, "0", kValueLeft, 1170, kValueWidth);
    MakePanelHeading(form_, "Label6(9)", picture1_, texts.FixedTotalHeading, 1875, 1515, 720);
    label24_ = &MakePanelValueCell(form_, "Label24", picture1_, "0", kValueLeft, 1515, 1755);
    label24_->SetFontBold(true);
    label24_->SetMouseCursor(Cursor::Hand);

    // Picture2: the workers' rule.
    MakePanelHeading(form_, "Label6(10)", picture2_, texts.WorkerServiceHeading, kValueLeft, 60, kFullWidth,
                     255);
    text05_ = &MakePanelField(form_, "Text05", picture2_, "0", 1755, 375, 540);
    MakePanelCaption(form_, "Label6(11)", picture2_, texts.WorkerYearsLabel, 1335, 375, 390);
    text04_ = &MakePanelField(form_, "Text04", picture2_, "0", 480, 375, 540);
    MakePanelCaption(form_, "Label6(12)", picture2_, texts.WorkerMonthsLabel, 60, 375, 390);
    MakePanelHeading(form_, "Label6(13)", picture2_, texts.WorkerBasicHeading, kWorkerHeadingLeft, 735,
                     kWorkerHeadingWidth);
    label027_ = &MakePanelValueCell(form_, "Label027", picture2_, "0", kValueLeft, 735, kWorkerValueWidth);
    MakePanelHeading(form_, "Label6(14)", picture2_, texts.WorkerLeaveDaysHeading, kWorkerHeadingLeft, 1080,
                     kWorkerHeadingWidth);
    text10_ = &MakePanelField(form_, "Text10", picture2_, "0", kValueLeft, 1080, kWorkerValueWidth);
    MakePanelHeading(form_, "Label6(15)", picture2_, texts.WorkerCompensationHeading, kWorkerHeadingLeft,
                     1425, kWorkerHeadingWidth);
    label43_ = &MakePanelValueCell(form_, "Label43", picture2_, "0", kValueLeft, 1425, kWorkerValueWidth);
    check01_ = &form_.Make<CheckBox>("Check01", picture2_);
    check01_->Move(kValueLeft, 1770, kFullWidth, kPanelRowHeight);
    check01_->SetCaption(texts.WorkerResignedCaption);
    check01_->SetBackColor(kPanelWindowBack);
    check01_->SetForeColor(kPanelCellText);
    check01_->SetValue(1);
    MakePanelHeading(form_, "Label6(16)", picture2_, texts.WorkerNetHeading, kWorkerHeadingLeft, 2115,
                     kWorkerHeadingWidth);
    label028_ = &MakePanelValueCell(form_, "Label028", picture2_, "0", kValueLeft, 2115, kWorkerValueWidth);
    label028_->SetFontBold(true);

    // Picture3: the teachers' bands.
    MakePanelHeading(form_, "Label6(17)", picture3_, texts.TeacherYearsHeading, kHeadingLeft, 60,
                     kHeadingWidth);
    combo7_ = &MakePanelList(form_, "Combo7", picture3_, kValueLeft, 45, kValueWidth);
    MakePanelHeading(form_, "Label6(18)", picture3_, texts.TeacherAwardHeading, kHeadingLeft, 480,
                     kHeadingWidth);
    label8_ = &MakePanelValueCell(form_, "Label8", picture3_, "0", kValueLeft, 480, kValueWidth);
    label8_->SetFontBold(true);

    // Handlers, once every field holds its starting text.
    Beeper& beeper = services_.beeper;
    AttachKeyFilter(*text4_, kDecimalDigits, beeper);
    AttachKeyFilter(*text05_, kDigits, beeper);
    AttachKeyFilter(*text04_, kDigits, beeper);
    AttachKeyFilter(*text10_, kDigits, beeper);

    text4_->OnClick = [this] { text4_->SetText({}); };
    text4_->OnChange = [this] { Text4_Change(); };
    // The fixed total copies on a single click, unlike the other figures.
    label24_->OnClick = [this] { CopyFigure(label24_->Caption(), services_); };
    label24_->SetCopiedBy(CopyGesture::Click);

    for (TextBox* box : {text05_, text04_, text10_}) {
        box->OnClick = [box] { SelectAllText(*box); };
    }
    text05_->OnChange = [this] { RecomputeWorker(); };
    text04_->OnChange = [this] { Text04_Change(); };
    text10_->OnChange = [this] { RecomputeWorker(); };
    check01_->OnClick = [this] { RecomputeWorker(); };
    label027_->OnChange = [this] { RecomputeWorker(); };
    label028_->OnDblClick = [this] { CopyFigure(label028_->Caption(), services_); };

    combo7_->OnClick = [this] { Combo7_Click(); };
    label8_->OnDblClick = [this] { CopyFigure(label8_->Caption(), services_); };
}

Frame& GratuityPanel::PanelFrame() { return *frame_; }

void GratuityPanel::FillTeacherYears() {
    for (const std::string& entry : TeacherGratuityYearsEntries()) combo7_->AddItem(entry);
}

void GratuityPanel::PanelChosen() {
    ChooseSubPanel();
    WriteUnroundedTotal();
}

void GratuityPanel::ChooseSubPanel() {
    const GratuitySubPanel shown = ChooseGratuitySubPanel(host_.SectorPosition() == 0, host_.ScaleCode());
    picture1_->SetVisible(shown == GratuitySubPanel::Fixed);
    picture2_->SetVisible(shown == GratuitySubPanel::Worker);
    picture3_->SetVisible(shown == GratuitySubPanel::Teacher);
}

void GratuityPanel::WriteUnroundedTotal() {
    label24_->SetCaption(FixedGratuityUnroundedTotal(Basic(), ParseNumber(text4_->Text())));
    label24_->SetToolTip(ExplainFixedGratuityTotal(Basic(), label28_->Caption(), label24_->Caption()));
}

void GratuityPanel::SetBasicSalary(std::string_view basicText) { label027_->SetCaption(basicText); }

void GratuityPanel::StepSelected() { Text4_Change(); }

void GratuityPanel::Text4_Change() {
    const double leaveDays = ParseNumber(text4_->Text());
    const FixedGratuity gratuity = ComputeFixedGratuity(Basic(), leaveDays);
    label27_->SetCaption(gratuity.Award);
    label28_->SetCaption(gratuity.Compensation);
    label24_->SetCaption(gratuity.Total);
    label27_->SetToolTip(ExplainFixedGratuityAward(Basic(), gratuity.Award));
    label28_->SetToolTip(ExplainLeaveCompensation(Basic(), leaveDays, gratuity.Compensation));
    label24_->SetToolTip(ExplainFixedGratuityTotal(Basic(), gratuity.Compensation, gratuity.Total));
}

double GratuityPanel::Basic() const { return ParseNumber(host_.DetailCell(kBasicCell)); }

void GratuityPanel::Text04_Change() {
    const std::string capped = CappedWorkerMonthsText(text04_->Text());
    if (capped != text04_->Text()) {
        // The capped text raises this change again, which computes with it.
        text04_->SetText(capped);
        return;
    }
    RecomputeWorker();
}

void GratuityPanel::RecomputeWorker() {
    WorkerGratuityInputs in;
    in.Basic = ParseNumber(label027_->Caption());
    in.Years = ParseNumber(text05_->Text());
    in.Months = ParseNumber(text04_->Text());
    in.LeaveDays = ParseNumber(text10_->Text());
    in.Resigned = check01_->Value() != 0;
    const WorkerGratuity gratuity = ComputeWorkerGratuity(in);
    label028_->SetCaption("0");
    label43_->SetCaption(gratuity.Compensation);
    label028_->SetCaption(gratuity.NetEntitlement);
    label43_->SetToolTip(ExplainLeaveCompensation(in.Basic, in.LeaveDays, gratuity.Compensation));
    label028_->SetToolTip(ExplainWorkerGratuity(in, gratuity.Compensation, gratuity.NetEntitlement));
}

void GratuityPanel::Combo7_Click() {
    // The bands belong to the teachers' cadre; under any other scale the figure is left as it stands.
    if (host_.ScaleCode() != kTeachersScaleCode) return;
    const double years = ParseNumber(combo7_->Text());
    if (const std::optional<TeacherGratuity> award = ComputeTeacherGratuity(years)) {
        label8_->SetCaption(award->Award);
        label8_->SetToolTip(ExplainTeacherGratuity(years, award->Award));
    }
}

}  // namespace zanbarud
