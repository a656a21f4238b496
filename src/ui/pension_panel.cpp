/*
 * Turns the main window's scale, step and basic salary, with the years and months chosen here,
 * into a pension figure, its explanation and a warning. Sector, step and list selections all end
 * in Recompute, which reads the host and both lists afresh, so no figure is kept between runs. The
 * host's sector has to be current before the years list is refilled, because its entries depend on
 * it.
 */
#include "ui/pension_panel.hpp"

#include <string>

#include "calculators/calculator_explanations.hpp"
#include "calculators/pension_calculator.hpp"
#include "model/numbers.hpp"
#include "pay/step_ladder.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2655;
constexpr double kFrameTop = 4080;
constexpr double kFrameHeight = 1815;

// The right column ends at 1500 + 1035 = 2535 and the left one starts at 120, which leaves a
// margin of 120 on both sides of the 2655 wide frame.
constexpr double kRightLeft = 1500;
constexpr double kLeftLeft = 120;
constexpr double kColumnWidth = 1035;

}  // namespace

PensionPanel::PensionPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    const form1_texts::ServicePanelTexts& texts = form1_texts::kPensionPanel;
    frame_ = &form_.Make<Frame>("Frame4");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    label11_ = &MakePanelCaption(form_, "Label11", frame_, "", kLeftLeft, 255, 2415, 240);
    label11_->SetForeColor(kPanelWarningText);

    MakePanelHeading(form_, "Label6(4)", frame_, texts.YearsHeading, kRightLeft, 540, kColumnWidth);
    combo6_ = &MakePanelList(form_, "Combo6", frame_, kRightLeft, 840, kColumnWidth);
    MakePanelHeading(form_, "Label6(5)", frame_, texts.MonthsHeading, kLeftLeft, 540, kColumnWidth);
    combo10_ = &MakePanelList(form_, "Combo10", frame_, kLeftLeft, 840, kColumnWidth);
    for (const std::string& entry : PensionMonthEntries()) combo10_->AddItem(entry);

    MakePanelHeading(form_, "Label6(3)", frame_, texts.ResultHeading, 1365, 1320, 1170);
    label7_ = &MakePanelValueCell(form_, "Label7", frame_, "", kLeftLeft, 1320, 1185);
    label7_->SetFontBold(true);

    // The handlers capture this, so the panel must stay at its address for as long as these
    // controls can raise events.
    combo6_->OnClick = [this] { Recompute(); };
    combo10_->OnClick = [this] { Recompute(); };
    label7_->OnDblClick = [this] { CopyFigure(label7_->Caption(), services_); };
}

Frame& PensionPanel::PanelFrame() { return *frame_; }

void PensionPanel::SectorSelected() {
    combo6_->Clear();
    for (const std::string& entry : PensionYearEntries(host_.SectorCode())) combo6_->AddItem(entry);
    combo6_->SetListIndex(0);
}

void PensionPanel::SelectNoMonths() { combo10_->SetListIndex(0); }

void PensionPanel::StepSelected() { Recompute(); }

void PensionPanel::Recompute() {
    // Selecting months entry "0" below runs this handler again through Combo10's Click; that inner run
    // would compute the very figures this one is about to write.
    if (recomputing_) return;
    recomputing_ = true;

    // The last years entry (40, or 35 for the military) never carries months.
    const int yearsIndex = combo6_->ListIndex();
    // The 18 military entries, "18" to "35", end at index 17, which is 18 - 1. The >= 0 test keeps
    // an index of -1 on an empty list from matching 0 - 1.
    const bool lastYearsEntry = yearsIndex >= 0 && yearsIndex == combo6_->ListCount() - 1;
    const int step = host_.StepIndex();
    const double basic = ParseNumber(LadderBasicText(host_.LadderBasics(), step));
    const int scaleCode = host_.ScaleCode().value_or(0);
    const int years = static_cast<int>(ParseNumber(combo6_->Text()));
    // The host counts steps from 0 and the calculator is handed them from 1, so index 3 goes in as
    // 4. The months text is read here, before the list may be put back to "0" below.
    const PensionResult result = ComputePension(
        scaleCode, basic, step + 1, years, static_cast<int>(ParseNumber(combo10_->Text())), lastYearsEntry);

    label11_->SetCaption({});
    label7_->SetCaption({});
    if (!result.MonthsEnabled) combo10_->SetListIndex(0);
    combo10_->SetEnabled(result.MonthsEnabled);
    label7_->SetCaption(result.PensionText);
    // The explanation takes the months the calculator reports as used, not the list's earlier
    // text, so that it agrees with the figure beside it.
    label7_->SetToolTip(ExplainPension(scaleCode, basic, years, result.MonthsUsed, result.PensionText));
    label11_->SetCaption(result.WarningText);

    recomputing_ = false;
}

}  // namespace zanbarud
