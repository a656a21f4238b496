#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "notes/rank_notes.hpp"
#include "pay/step_details.hpp"
#include "pay/step_explanations.hpp"
#include "pay/step_ladder.hpp"
#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"

namespace zanbarud {
namespace {

// List position 3 of the sector list is "العسكري"; the sector rules test the position.
constexpr int kMilitarySectorPosition = 3;
// List position 0 is "عام".
constexpr int kGeneralSectorPosition = 0;
// The teacher level dialog moves a teacher from the second to the fifth level (rank list positions 1 to 4),
// the levels that have a higher one to move to.
constexpr int kFirstImprovableTeacherPosition = 1;
constexpr int kLastImprovableTeacherPosition = 4;

}  // namespace

void Form1::SelectSector() {
    combo1_.Clear();
    label2_[15]->SetCaption(form1_texts::kHeadingHourValue);

    const int sectorCode = SectorCode();
    if (combo3_.ListIndex() >= 0) {
        for (const Scale& scale : ListScales(sectorCode)) combo1_.AddItem(scale.name, scale.code);
    }

    combo2_.Clear();
    list1_.Clear();
    list2_.Clear();
    ladderBasics_.clear();

    SettleOvertimeButton();

    // Through the scale and rank selections this ends with step 1 selected and computed.
    if (combo1_.ListCount() > 0) combo1_.SetListIndex(0);

    if (sectorCode == kHealthSectorCode) label2_[15]->SetCaption(form1_texts::kHeadingHealthHours);
    if (sectorCode == kMilitarySectorCode) label2_[15]->SetCaption(form1_texts::kHeadingSubsistence);

    pension_.SectorSelected();
    settlement_.SectorSelected();
}

void Form1::SelectScale() {
    SettleGratuityButton();

    combo2_.Clear();
    if (const std::optional<int> scaleCode = ScaleCode()) {
        for (const Rank& rank : ListRanks(*scaleCode)) combo2_.AddItem(rank.name, rank.code);
    }
    if (combo2_.ListCount() > 0) combo2_.SetListIndex(0);

    ReshowCurrentPanel();
}

void Form1::SelectRank() {
    ClearDetailCells();
    mandate_.ClearRates();
    ClearLadder();
    for (Label* cell : label1_) cell->SetCaption({});

    const std::optional<int> scaleCode = ScaleCode();
    if (!scaleCode || combo2_.ListIndex() < 0) {
        // Nothing to look up: no rank, no notes, no ladder.
        text1_.SetText({});
        return;
    }
    const RankCode rankCode = ComposeRankCode(*scaleCode, combo2_.ItemData(combo2_.ListIndex()));

    const std::optional<RankParameters> parameters = LookupRankParameters(rankCode, 0);
    WriteParameterCells(parameters);

    text1_.SetText(BuildRankNotes(rankCode));
    text1_.ShowFromStart();

    if (!parameters) return;
    const bool withAllowance = check1_.Value() != 0;
    for (const StepRow& row : BuildStepLadder(*parameters, *scaleCode, rankCode, SectorCode())) {
        list1_.AddItem(LadderEntryText(row));
        list2_.AddItem(row.Basic);
        ladderBasics_.push_back(row.Basic);
        list3_[0]->AddItem(FormatTwoDigits(row.Step));
        list3_[1]->AddItem(row.Basic);
        list3_[2]->AddItem(ShownNet(row, withAllowance, costOfLivingRate_));
    }
    if (list1_.ListCount() == 0) return;

    list1_.SetListIndex(0);
    list3_[0]->SetListIndex(0);
}

void Form1::SelectStep() {
    ClearDetailCells();
    const int k = list1_.ListIndex();
    const std::optional<int> scaleCode = ScaleCode();
    if (k < 0 || k >= static_cast<int>(ladderBasics_.size()) || !scaleCode) return;

    const int rankPosition = combo2_.ListIndex();
    const int rankOwnCode = combo2_.ItemData(rankPosition);
    const SelectedStep selected = ComputeSelectedStep(SectorCode(), *scaleCode, rankPosition, rankOwnCode,
                                                      ladderBasics_, k, costOfLivingRate_);
    const StepExplanations explanations = ExplainSelectedStep(
        selected, SectorCode(), *scaleCode, rankPosition, rankOwnCode, ladderBasics_, k, costOfLivingRate_);
    WriteParameterCells(selected.Parameters);
    WriteStepDetails(selected.Details);
    FanOutStep(selected, explanations, k);
}

void Form1::WriteStepDetails(const StepDetails& details) {
    label1_[3]->SetCaption(details.HourValue);
    label2_[0]->SetCaption(details.StepNumber);
    label2_[1]->SetCaption(details.BasicSalary);
    label2_[2]->SetCaption(details.HourValue);
    label2_[3]->SetCaption(details.TransportAllowance);
    label2_[4]->SetCaption(details.AnnualIncrement);
    label2_[5]->SetCaption(details.InternalMandateAllowance);
    label2_[8]->SetCaption(details.RetirementDeduction);
    label2_[7]->SetCaption(details.NetSalary);
}

// The one place a selected step reaches the panels, in the order its figures are written and the panels
// recompute. Each panel reads the step details as they stand at its turn: the six StepSelected find
// Label2(19) and Label2(18) still as the previous step left them (a click in the visible ladder recomputes
// the addition panel's result afterwards, LadderRowChosen); the percentage panel takes the first-step salary
// before the basic salary, whose change recomputes it.
void Form1::FanOutStep(const SelectedStep& selected, const StepExplanations& explanations, int k) {
    const StepDetails& details = selected.Details;
    mandate_.ClearRates();
    gratuity_.SetBasicSalary(details.BasicSalary);
    if (selected.Rates) mandate_.SetRates(*selected.Rates);
    SettleTeacherButton();
    mandate_.StepSelected();
    settlement_.StepSelected();
    pension_.StepSelected();
    addition_.StepSelected();
    gratuity_.StepSelected();
    overtime_.StepSelected();
    label2_[19]->SetCaption(details.CostOfLivingAmount);
    label2_[18]->SetCaption(details.NetWithCostOfLiving);
    ShowStepExplanations(explanations);
    percentage_.SetCostOfLivingAmount(details.CostOfLivingAmount, explanations.CostOfLivingAmount);
    leave_.SetBasicSalary(details.BasicSalary);
    SetCaption(StepWindowCaption(combo1_.List(combo1_.ListIndex()), combo2_.List(combo2_.ListIndex()), k));
    percentage_.SetFirstSalaryAndBasic(FormatNumber(ParseNumber(ladderBasics_.front())), details.BasicSalary);
}

void Form1::SyncLadderColumns(int c) {
    // Selecting a row in the other columns raises their Click too; the outermost call does the work.
    if (syncingColumns_ || c < 0 || c >= static_cast<int>(list3_.size())) return;
    const int row = list3_[static_cast<std::size_t>(c)]->ListIndex();
    if (row < 0) return;
    syncingColumns_ = true;
    for (ListBox* column : list3_) column->SetListIndex(row);
    syncingColumns_ = false;

    list1_.SetListIndex(row);
    addition_.LadderRowChosen();
}

void Form1::ClearDetailCells() {
    for (int i = 0; i <= 8; ++i) label2_[static_cast<std::size_t>(i)]->SetCaption({});
    ShowStepExplanations({});
}

void Form1::ClearLadder() {
    list1_.Clear();
    list2_.Clear();
    ladderBasics_.clear();
    for (ListBox* column : list3_) column->Clear();
}

void Form1::WriteParameterCells(const std::optional<RankParameters>& parameters) {
    if (!parameters) {
        for (const int i : {1, 2, 4, 5, 6}) label1_[static_cast<std::size_t>(i)]->SetCaption({});
        return;
    }
    label1_[1]->SetCaption(FormatNumber(parameters->StepCount));
    label1_[2]->SetCaption(FormatNumber(parameters->FirstSalary));
    label1_[4]->SetCaption(FormatNumber(parameters->Increment));
    label1_[5]->SetCaption(FormatNumber(parameters->Transport));
    // An absent mandate stays an empty cell rather than a 0.
    label1_[6]->SetCaption(parameters->InternalMandate ? FormatNumber(*parameters->InternalMandate)
                                                       : std::string());
}

void Form1::SettleTeacherButton() {
    const int position = combo2_.ListIndex();
    command2_.SetEnabled(ScaleCode() == kTeachersScaleCode && position >= kFirstImprovableTeacherPosition &&
                         position <= kLastImprovableTeacherPosition);
}

void Form1::SettleOvertimeButton() {
    option1_[kOvertimePanel]->SetEnabled(combo3_.ListIndex() != kMilitarySectorPosition);
}

void Form1::SettleGratuityButton() {
    OptionButton& button = *option1_[kGratuityPanel];
    button.SetEnabled(false);
    if (ScaleCode() == kTeachersScaleCode || combo3_.ListIndex() == kGeneralSectorPosition) {
        button.SetEnabled(true);
    }
}

void Form1::ReshowCurrentPanel() {
    const int index = option1_[static_cast<std::size_t>(currentPanelIndex_)]->Enabled() ? currentPanelIndex_
                                                                                        : kDefaultPanel;
    ShowPanel(index);
    PressPanelButton(index);
}

}  // namespace zanbarud
