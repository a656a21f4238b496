#include "ui/settlement_panel.hpp"

#include <string>

#include "calculators/calculator_explanations.hpp"
#include "calculators/settlement_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2655;
constexpr double kFrameTop = 4320;
constexpr double kFrameHeight = 1575;

// Right to left: the years, then the months; below them the result row.
constexpr double kRightLeft = 1500;
constexpr double kLeftLeft = 120;
constexpr double kColumnWidth = 1035;

}  // namespace

SettlementPanel::SettlementPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    const form1_texts::ServicePanelTexts& texts = form1_texts::kSettlementPanel;
    frame_ = &form_.Make<Frame>("Frame3");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    MakePanelHeading(form_, "Label6(1)", frame_, texts.YearsHeading, kRightLeft, 300, kColumnWidth);
    combo5_ = &MakePanelList(form_, "Combo5", frame_, kRightLeft, 600, kColumnWidth);
    MakePanelHeading(form_, "Label6(2)", frame_, texts.MonthsHeading, kLeftLeft, 300, kColumnWidth);
    combo9_ = &MakePanelList(form_, "Combo9", frame_, kLeftLeft, 600, kColumnWidth);
    for (const std::string& entry : SettlementMonthEntries()) combo9_->AddItem(entry);

    MakePanelHeading(form_, "Label6(0)", frame_, texts.ResultHeading, kRightLeft, 1080, kColumnWidth);
    label5_ = &MakePanelValueCell(form_, "Label5", frame_, "0", kLeftLeft, 1080, 1335);
    label5_->SetFontBold(true);

    combo5_->OnClick = [this] { Recompute(); };
    combo9_->OnClick = [this] { Recompute(); };
    label5_->OnDblClick = [this] { CopyFigure(label5_->Caption(), services_); };
}

Frame& SettlementPanel::PanelFrame() { return *frame_; }

void SettlementPanel::SectorSelected() {
    combo5_->Clear();
    for (const std::string& entry : SettlementYearEntries(host_.SectorCode())) combo5_->AddItem(entry);
    combo5_->SetListIndex(0);
}

void SettlementPanel::SelectNoMonths() { combo9_->SetListIndex(0); }

void SettlementPanel::StepSelected() { Recompute(); }

void SettlementPanel::Recompute() {
    label5_->SetCaption("0");
    const int scaleCode = host_.ScaleCode().value_or(0);
    const int years = static_cast<int>(ParseNumber(combo5_->Text()));
    const int months = static_cast<int>(ParseNumber(combo9_->Text()));
    const SettlementResult result =
        ComputeSettlement(scaleCode, host_.LadderBasics(), host_.StepIndex(), years, months);
    label5_->SetCaption(result.Text);
    label5_->SetToolTip(
        ExplainSettlement(scaleCode, host_.LadderBasics(), host_.StepIndex(), years, months, result.Text));
}

}  // namespace zanbarud
