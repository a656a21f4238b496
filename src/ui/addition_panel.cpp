/*
 * Builds the panel that adds percentages and a fixed amount to a salary, or deducts them, and
 * takes off days of absence, then keeps its result current. Each input handler writes its own
 * amount field first and then recomputes the result, which reads the amounts back from the fields
 * as text. Salary figures are fetched from the main window's state on every calculation, so the
 * host must update its ladder and step details before it calls the panel.
 */
#include "ui/addition_panel.hpp"

#include <string>
#include <vector>

#include "calculators/addition_deduction_calculator.hpp"
#include "calculators/calculator_explanations.hpp"
#include "model/numbers.hpp"
#include "pay/cost_of_living.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 3615;
constexpr double kFrameTop = 3480;
constexpr double kFrameHeight = 3135;

// Columns, right to left: headings (as wide as "النسبة من الأساسي للدرجة" needs), the entered figures, the
// amounts and the add-or-deduct choice.
constexpr double kHeadingLeft = 1695;
// The heading column ends at 1695 + 1815 = 3510, which leaves 105 of the frame's 3615 as its right
// margin.
constexpr double kHeadingWidth = 1815;
constexpr double kInputLeft = 1035;
constexpr double kPercentInputWidth = 645;
// The columns fit with gaps of 15: the sign runs from 855 to 1020 and the percentage field from
// 1035 to 1680, just short of the headings at 1695. Widening one means moving its neighbours.
constexpr double kPercentSignLeft = 855;
constexpr double kPercentSignWidth = 165;
// Covers the percentage field and its sign together (840 to 1680), for rows that have a single
// figure there.
constexpr double kMiddleLeft = 840;
constexpr double kMiddleWidth = 840;
constexpr double kAmountLeft = 90;
constexpr double kAmountWidth = 735;
// The amounts' heading reaches a little past its column on both sides: "قيمة النسبة" is wider.
constexpr double kAmountHeadingLeft = 60;
constexpr double kAmountHeadingWidth = 855;

// Rows follow each other at steps of 345, a cell height of 285 plus a gap of 60.
constexpr double kFirstPctTop = 645;
constexpr double kBasicPctTop = 990;
constexpr double kFixedTop = 1335;
constexpr double kAbsenceDaysTop = 1680;
constexpr double kAbsenceTop = 2025;
constexpr double kResultHeadingTop = 2400;
constexpr double kResultTop = 2715;

}  // namespace

// The handlers capture this and the option buttons hold the address of option2Group_, so the panel
// must stay alive and at the same address for as long as its controls can raise events.
AdditionPanel::AdditionPanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    const form1_texts::AdditionDeductionPanelTexts& texts = form1_texts::kAdditionPanel;
    frame_ = &form_.Make<Frame>("Frame16");
    PlacePanelFrame(*frame_, "", kFrameWidth, kFrameTop, kFrameHeight);

    MakePanelHeading(form_, "Label6(34)", frame_, texts.AmountHeading, kAmountHeadingLeft, 300,
                     kAmountHeadingWidth);

    MakePanelHeading(form_, "Label6(35)", frame_, texts.FirstSalaryPctHeading, kHeadingLeft, kFirstPctTop,
                     kHeadingWidth);
    text8_ = &MakePanelField(form_, "Text8", frame_, "0", kInputLeft, kFirstPctTop, kPercentInputWidth);
    MakePanelCaption(form_, "Label6(36)", frame_, texts.PercentSign, kPercentSignLeft, kFirstPctTop,
                     kPercentSignWidth);
    text7_ = &MakePanelField(form_, "Text7", frame_, "0", kAmountLeft, kFirstPctTop, kAmountWidth, true);

    MakePanelHeading(form_, "Label6(37)", frame_, texts.BasicPctHeading, kHeadingLeft, kBasicPctTop,
                     kHeadingWidth);
    text9_ = &MakePanelField(form_, "Text9", frame_, "0", kInputLeft, kBasicPctTop, kPercentInputWidth);
    MakePanelCaption(form_, "Label6(38)", frame_, texts.PercentSign, kPercentSignLeft, kBasicPctTop,
                     kPercentSignWidth);
    text15_ = &MakePanelField(form_, "Text15", frame_, "0", kAmountLeft, kBasicPctTop, kAmountWidth, true);

    MakePanelHeading(form_, "Label6(39)", frame_, texts.FixedAmountHeading, kHeadingLeft, kFixedTop,
                     kHeadingWidth);
    text11_ = &MakePanelField(form_, "Text11", frame_, "0", kMiddleLeft, kFixedTop, kMiddleWidth);
    add_ = &form_.Make<OptionButton>("Option2(0)", &option2Group_, 0, frame_);
    deduct_ = &form_.Make<OptionButton>("Option2(1)", &option2Group_, 1, frame_);
    // The two choices are stacked in the amounts column, from 1320 to 1575 and from 1605 to 1860,
    // so the second reaches down beside the absence-days row, where that column is free.
    add_->Move(kAmountLeft, kFixedTop - 15, kAmountWidth, 255);
    add_->SetCaption(texts.AddOption);
    deduct_->Move(kAmountLeft, kFixedTop + 270, kAmountWidth, 255);
    deduct_->SetCaption(texts.DeductOption);
    for (OptionButton* option : {add_, deduct_}) {
        option->SetGraphical(false);
        option->SetBackColor(kPanelWindowBack);
        option->SetForeColor(kPanelCellText);
    }
    // Chosen before the group's click handler is attached, so this starting choice does not set
    // off a calculation while later fields are still null.
    add_->SetValue(true);

    MakePanelHeading(form_, "Label6(40)", frame_, texts.AbsenceDaysPrompt, kHeadingLeft, kAbsenceDaysTop,
                     kHeadingWidth);
    combo11_ = &MakePanelList(form_, "Combo11", frame_, kMiddleLeft, kAbsenceDaysTop - 15, kMiddleWidth);
    for (const std::string& entry : AbsenceDayEntries()) combo11_->AddItem(entry);
    MakePanelHeading(form_, "Label6(41)", frame_, texts.AbsenceHeading, kHeadingLeft, kAbsenceTop,
                     kHeadingWidth);
    text12_ = &MakePanelField(form_, "Text12", frame_, "0", kMiddleLeft, kAbsenceTop, kMiddleWidth, true);

    // Spans all the columns: 1695 + 1815 - 90 = 3420, from the amounts' left edge to the headings'
    // right edge.
    label45_ = &MakePanelHeading(form_, "Label45", frame_, texts.NetHeading, kAmountLeft, kResultHeadingTop,
                                 kHeadingLeft + kHeadingWidth - kAmountLeft);
    text16_ =
        &MakePanelField(form_, "Text16", frame_, "0", kMiddleLeft, kResultTop, 1575, true, kPanelComboHeight);
    text16_->SetFontBold(true);

    // Handlers, once every field holds its starting text.
    for (TextBox* box : {text8_, text9_, text11_}) AttachKeyFilter(*box, kDecimalDigits, services_.beeper);
    // A click on a percentage empties it, so that the next figure is typed afresh.
    text8_->OnClick = [this] { text8_->SetText({}); };
    text9_->OnClick = [this] { text9_->SetText({}); };
    text8_->OnChange = [this] { Text8_Change(); };
    text9_->OnChange = [this] { Text9_Change(); };
    text11_->OnChange = [this] { RecomputeResult(); };
    // The index is ignored because the recalculation reads the choice from the deduct button
    // itself.
    option2Group_.OnClick = [this](int) { RecomputeResult(); };
    combo11_->OnClick = [this] { Combo11_Click(); };
    text16_->OnChange = [this] { Text16_Change(); };
}

Frame& AdditionPanel::PanelFrame() { return *frame_; }

void AdditionPanel::SelectNoAbsence() { combo11_->SetListIndex(0); }

// Both handlers end in a recalculation, so the first result still uses the old basic-salary amount
// and the second replaces it. The absence deduction is not refreshed here; LadderRowChosen does
// that.
void AdditionPanel::StepSelected() {
    Text8_Change();
    Text9_Change();
}

void AdditionPanel::LadderRowChosen() {
    RecomputeResult();
    Combo11_Click();
}

void AdditionPanel::Text8_Change() {
    const std::vector<std::string>& ladder = host_.LadderBasics();
    // The first entry of the ladder is the first-step salary. An empty ladder counts as 0, since
    // front() on an empty vector is undefined.
    const double firstSalary = ladder.empty() ? 0 : ParseNumber(ladder.front());
    text7_->SetText(PercentAmountText(firstSalary, ParseNumber(text8_->Text())));
    // Set after the text, because the explanation quotes the amount as the field now shows it.
    text7_->SetToolTip(
        ExplainPercentOf(kFirstSalaryName, firstSalary, ParseNumber(text8_->Text()), text7_->Text()));
    RecomputeResult();
}

// Unlike Text8_Change, this takes its base from the step details, so it follows the chosen step
// and not the start of the ladder.
void AdditionPanel::Text9_Change() {
    const double basic = ParseNumber(host_.DetailCell(kBasicCell));
    text15_->SetText(PercentAmountText(basic, ParseNumber(text9_->Text())));
    text15_->SetToolTip(
        ExplainPercentOf(kBasicSalaryName, basic, ParseNumber(text9_->Text()), text15_->Text()));
    RecomputeResult();
}

// Works from the texts shown in the fields and does not refresh them, so a caller that changes an
// amount or the absence deduction must write it before calling this. Every input path of the panel
// ends here.
void AdditionPanel::RecomputeResult() {
    AdditionDeductionCells cells;
    cells.FirstSalaryAmount = text7_->Text();
    cells.BasicAmount = text15_->Text();
    cells.FixedAmount = text11_->Text();
    // Only the deduct button is asked, so anything but a set deduct button counts as adding.
    cells.Mode = deduct_->Value() ? FixedAmountMode::Deduct : FixedAmountMode::Add;
    cells.NetWithCostOfLiving = host_.DetailCell(kNetWithCostOfLivingCell);
    cells.AbsenceDeduction = text12_->Text();
    text16_->SetText(AdditionDeductionResultText(cells));
    // Text16's own change has settled the text by now; the sentence ends with what it shows.
    text16_->SetToolTip(ExplainAdditionResult(
        cells.FirstSalaryAmount, cells.BasicAmount, cells.FixedAmount, cells.Mode == FixedAmountMode::Deduct,
        cells.NetWithCostOfLiving, cells.AbsenceDeduction, text16_->Text()));
}

// Bases the deduction on the basic salary and the transport allowance together with the chosen
// number of days. Text12 has to be written before the recalculation, which reads the deduction
// from it.
void AdditionPanel::Combo11_Click() {
    const double basic = ParseNumber(host_.DetailCell(kBasicCell));
    const double transport = ParseNumber(host_.DetailCell(kTransportCell));
    const double days = ParseNumber(combo11_->Text());
    text12_->SetText(AbsenceDeductionText(basic, transport, days));
    text12_->SetToolTip(ExplainAbsenceDeduction(basic, transport, days, text12_->Text()));
    RecomputeResult();
}

// Writes to the field whose change it is handling and so can be entered again; a text that is
// already settled must come back from SettledResultText unchanged for this to come to rest.
void AdditionPanel::Text16_Change() { text16_->SetText(SettledResultText(text16_->Text())); }

// Changes the heading only. The figures take up a new net when the host calls StepSelected or
// LadderRowChosen, or when an input of the panel changes.
void AdditionPanel::SetRateText(std::string_view rateText) {
    label45_->SetCaption(AdditionResultHeading(rateText));
}

}  // namespace zanbarud
