/*
 * Applies percentage and fixed additions and deductions to a salary and shows each amount and the
 * net result. Texts in the controls are the only store: Recompute parses the inputs from them, has
 * the figures computed, and writes the results and their explanations back. Edits arrive through
 * the fields' change events, while the main window pushes its figures in through the setters. The
 * cost-of-living amount must be written before the basic salary, since only the latter starts a
 * recomputation.
 */
#include "ui/percentage_panel.hpp"

#include <cstddef>

#include "calculators/calculator_explanations.hpp"
#include "calculators/percentages_calculator.hpp"
#include "model/numbers.hpp"
#include "pay/cost_of_living.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 3735;
constexpr double kFrameTop = 3480;
constexpr double kFrameHeight = 3135;

// The top row, right to left: basic salary, cost-of-living amount, result; each heading over its cell.
constexpr double kTopColumnWidth = 1155;
// The three top cells are 1155 wide with gaps of 30: 120 to 1275, 1305 to 2460 and 2490 to 3645,
// inside a frame of 3735.
constexpr double kBasicLeft = 2490;
constexpr double kCostOfLivingLeft = 1305;
constexpr double kNetLeft = 120;
constexpr double kTopHeadingTop = 270;
constexpr double kTopValueTop = 555;

// The additions (right) and deductions (left) groups.
constexpr double kGroupTop = 915;
// The deductions group covers 120 to 1815 and the additions group 1920 to 3615. Both end at 915 +
// 2160 = 3075, just above the frame's bottom at 3135.
constexpr double kGroupWidth = 1695;
constexpr double kGroupHeight = 2160;
constexpr double kAdditionsLeft = 1920;
constexpr double kDeductionsLeft = 120;

// Inside a group, each item is a heading over its fields: the percentage on the right, its amount on the
// left; the fixed amount alone.
constexpr double kItemLeft = 60;
constexpr double kItemWidth = 1575;
// The amount runs from 60 to 960 and the percentage from 1020 to 1635. The fixed field, 660 + 975,
// ends at 1635 too, so the right edges line up with the item heading's.
constexpr double kPercentLeft = 1020;
constexpr double kPercentWidth = 615;
constexpr double kAmountWidth = 900;
constexpr double kFixedLeft = 660;
constexpr double kFixedWidth = 975;
constexpr double kItemHeadingHeight = 255;

// These are the indexes of the TextHsab controls, used both for the array slot and for the
// control's name. Changing one renames the control that the script and the binding look up.
constexpr int kBasic = 0;
constexpr int kFirstSalaryAdditionPct = 1;
constexpr int kBasicAdditionPct = 2;
constexpr int kFirstSalaryDeductionPct = 3;
constexpr int kBasicDeductionPct = 4;
constexpr int kFixedAddition = 5;
constexpr int kFixedDeduction = 6;
constexpr int kBasicAddition = 7;
constexpr int kFirstSalaryAddition = 8;
constexpr int kFirstSalaryDeduction = 9;
constexpr int kBasicDeduction = 10;
constexpr int kNet = 11;

}  // namespace

// The panel reads nothing of the main window's selection: everything it needs is handed to it.
PercentagePanel::PercentagePanel(Window& form, MainWindowState& /*host*/, Services& services)
    : form_(form), services_(services) {
    const form1_texts::PercentagePanelTexts& texts = form1_texts::kPercentagePanel;
    frame_ = &form_.Make<Frame>("Frame10");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    // Creates one field and stores it in the slot of the same index. The constructor has to call
    // it once for each of the 12 indexes, because the handler loop at the end dereferences every
    // slot. The fields passed as locked are the five results.
    auto field = [this](int index, Control* container, double left, double top, double width, bool locked) {
        textHsab_[static_cast<std::size_t>(index)] =
            &MakePanelField(form_, IndexedName("TextHsab", index), container, "0", left, top, width, locked);
    };

    MakePanelHeading(form_, "Label6(27)", frame_, texts.BasicHeading, kBasicLeft, kTopHeadingTop,
                     kTopColumnWidth);
    field(kBasic, frame_, kBasicLeft, kTopValueTop, kTopColumnWidth, false);
    costOfLivingHeading_ = &MakePanelHeading(form_, "Label6(25)", frame_, texts.CostOfLivingHeading,
                                             kCostOfLivingLeft, kTopHeadingTop, kTopColumnWidth);
    costOfLiving_ = &MakePanelValueCell(form_, "Label2(20)", frame_, "0", kCostOfLivingLeft, kTopValueTop,
                                        kTopColumnWidth);
    netHeading_ = &MakePanelHeading(form_, "Label6(24)", frame_, texts.NetHeading, kNetLeft, kTopHeadingTop,
                                    kTopColumnWidth);
    field(kNet, frame_, kNetLeft, kTopValueTop, kTopColumnWidth, true);
    textHsab_[kNet]->SetFontBold(true);
    // Holds the first-step salary as text for Recompute to read. It sits in the same place as the
    // net field, so showing it would put the two on top of each other.
    firstSalary_ =
        &MakePanelValueCell(form_, "Label3(14)", frame_, "", kNetLeft, kTopValueTop, kTopColumnWidth);
    firstSalary_->SetVisible(false);

    frame15_ = &form_.Make<Frame>("Frame15", frame_);
    frame15_->SetCaption(texts.AdditionsHeading);
    StyleInnerContainer(*frame15_, kAdditionsLeft, kGroupTop, kGroupWidth, kGroupHeight);
    frame17_ = &form_.Make<Frame>("Frame17", frame_);
    frame17_->SetCaption(texts.DeductionsHeading);
    StyleInnerContainer(*frame17_, kDeductionsLeft, kGroupTop, kGroupWidth, kGroupHeight);

    struct Group {
        Frame* frame;
        int firstSalaryPct;
        int firstSalaryAmount;
        int basicPct;
        int basicAmount;
        int fixed;
        std::string_view fixedHeading;
        int firstHeadingIndex;  // of the three headings in Label6
    };
    // Both groups have the same layout and differ only in their frame, field indexes, fixed
    // heading and heading numbers. Each uses three consecutive Label6 indexes, 28 to 30 for
    // additions and 31 to 33 for deductions, so a new item must not run into the next group's
    // range.
    const std::array<Group, 2> groups = {{
        {frame15_, kFirstSalaryAdditionPct, kFirstSalaryAddition, kBasicAdditionPct, kBasicAddition,
         kFixedAddition, texts.FixedAdditionHeading, 28},
        {frame17_, kFirstSalaryDeductionPct, kFirstSalaryDeduction, kBasicDeductionPct, kBasicDeduction,
         kFixedDeduction, texts.FixedDeductionHeading, 31},
    }};
    // Each item sits 630 below the previous one: headings at 255, 885 and 1515, with their fields
    // 270 lower at 525, 1155 and 1785.
    for (const Group& g : groups) {
        MakePanelHeading(form_, IndexedName("Label6", g.firstHeadingIndex), g.frame,
                         texts.FirstSalaryPctHeading, kItemLeft, 255, kItemWidth, kItemHeadingHeight);
        field(g.firstSalaryPct, g.frame, kPercentLeft, 525, kPercentWidth, false);
        field(g.firstSalaryAmount, g.frame, kItemLeft, 525, kAmountWidth, true);
        MakePanelHeading(form_, IndexedName("Label6", g.firstHeadingIndex + 1), g.frame,
                         texts.BasicPctHeading, kItemLeft, 885, kItemWidth, kItemHeadingHeight);
        field(g.basicPct, g.frame, kPercentLeft, 1155, kPercentWidth, false);
        field(g.basicAmount, g.frame, kItemLeft, 1155, kAmountWidth, true);
        MakePanelHeading(form_, IndexedName("Label6", g.firstHeadingIndex + 2), g.frame, g.fixedHeading,
                         kItemLeft, 1515, kItemWidth, kItemHeadingHeight);
        field(g.fixed, g.frame, kFixedLeft, 1785, kFixedWidth, false);
    }

    // Handlers, once every field holds its starting text. Every field, result or not, recomputes the
    // whole panel on a change.
    for (TextBox* box : textHsab_) {
        AttachKeyFilter(*box, kDecimalDigits, services_.beeper);
        box->OnClick = [box] { SelectAllText(*box); };
        // The guard is tested here and not inside Recompute, so a direct call always runs while
        // the changes raised by writing the results are dropped.
        box->OnChange = [this] {
            if (!recomputing_) Recompute();
        };
    }
}

Frame& PercentagePanel::PanelFrame() { return *frame_; }

// Changes the label alone and starts no recomputation. The net takes up the new amount at the next
// Recompute, so a caller has to follow with SetFirstSalaryAndBasic, a direct Recompute or another
// input change.
void PercentagePanel::SetCostOfLivingAmount(std::string_view amountText, std::string_view explanation) {
    costOfLiving_->SetCaption(amountText);
    costOfLiving_->SetToolTip(explanation);
}

void PercentagePanel::SetFirstSalaryAndBasic(std::string_view firstSalaryText, std::string_view basicText) {
    // This must come before the basic salary is written: the change event raised by SetText runs
    // Recompute, which reads this caption and would otherwise use the previous rank's first-step
    // salary.
    firstSalary_->SetCaption(firstSalaryText);
    TextBox& basic = *textHsab_[kBasic];
    if (basic.Text() == basicText) {
        // Another rank with the same basic salary raises no change, yet its first-step salary may differ.
        Recompute();
    } else {
        basic.SetText(basicText);
    }
}

void PercentagePanel::Recompute() {
    // Only the seven editable fields and the two label captions are read. The five result fields
    // are never parsed back, so repeated runs cannot build on their own output.
    PercentageInputs in;
    in.Basic = ParseNumber(textHsab_[kBasic]->Text());
    in.CostOfLiving = ParseNumber(costOfLiving_->Caption());
    in.FirstSalary = ParseNumber(firstSalary_->Caption());
    in.FirstSalaryAdditionPct = ParseNumber(textHsab_[kFirstSalaryAdditionPct]->Text());
    in.BasicAdditionPct = ParseNumber(textHsab_[kBasicAdditionPct]->Text());
    in.FirstSalaryDeductionPct = ParseNumber(textHsab_[kFirstSalaryDeductionPct]->Text());
    in.BasicDeductionPct = ParseNumber(textHsab_[kBasicDeductionPct]->Text());
    in.FixedAddition = ParseNumber(textHsab_[kFixedAddition]->Text());
    in.FixedDeduction = ParseNumber(textHsab_[kFixedDeduction]->Text());
    const PercentageCalculator result = ComputePercentages(in);

    // The results depend on the inputs alone, so the change each write raises would settle on these same
    // texts; it is not run.
    recomputing_ = true;
    // The result texts are written as the calculator delivers them. The flag has to cover all five
    // writes, since each one can raise a change event.
    textHsab_[kFirstSalaryDeduction]->SetText(result.FirstSalaryDeduction);
    textHsab_[kBasicDeduction]->SetText(result.BasicDeduction);
    textHsab_[kFirstSalaryAddition]->SetText(result.FirstSalaryAddition);
    textHsab_[kBasicAddition]->SetText(result.BasicAddition);
    textHsab_[kNet]->SetText(result.Net);
    recomputing_ = false;

    // Explanations are built from the same inputs and result texts as the fields, not from the
    // controls again, so a tooltip cannot disagree with the amount it explains.
    textHsab_[kFirstSalaryAddition]->SetToolTip(ExplainPercentOf(
        kFirstSalaryName, in.FirstSalary, in.FirstSalaryAdditionPct, result.FirstSalaryAddition));
    textHsab_[kBasicAddition]->SetToolTip(
        ExplainPercentOf(kBasicSalaryName, in.Basic, in.BasicAdditionPct, result.BasicAddition));
    textHsab_[kFirstSalaryDeduction]->SetToolTip(ExplainPercentOf(
        kFirstSalaryName, in.FirstSalary, in.FirstSalaryDeductionPct, result.FirstSalaryDeduction));
    textHsab_[kBasicDeduction]->SetToolTip(
        ExplainPercentOf(kBasicSalaryName, in.Basic, in.BasicDeductionPct, result.BasicDeduction));
    textHsab_[kNet]->SetToolTip(ExplainPercentageNet(in, result, result.Net));
}

// Rewrites the two headings that mention the rate and leaves the figures alone. The amount for the
// new rate comes in separately, through SetCostOfLivingAmount.
void PercentagePanel::SetRateText(std::string_view rateText) {
    costOfLivingHeading_->SetCaption(PercentageAllowanceHeading(rateText));
    netHeading_->SetCaption(PercentageResultHeading(rateText));
}

}  // namespace zanbarud
