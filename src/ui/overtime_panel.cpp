/*
 * Builds the overtime frame and turns days, hours and the selected step's figures into pay. There
 * are two rows, working days and holidays, each with a day list, an hours-per-day field and a
 * total-hours field. A day choice passes through Combo8_Click to the hours per day, Text2_Change
 * derives the row's total from them, and RecomputePay works from the totals. A total typed by hand
 * enters just before that last stage, and StepSelected goes straight to it. Basic salary and
 * transport are read from the host's displayed cells at each computation.
 */
#include "ui/overtime_panel.hpp"

#include <cstddef>
#include <string>

#include "calculators/calculator_explanations.hpp"
#include "calculators/overtime_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2895;
constexpr double kFrameTop = 3720;
constexpr double kFrameHeight = 2895;

// The grid's columns, right to left: days, hours per day, total hours, pay; the hours columns as wide as
// their headings "في اليوم" and "الإجمالي" need.
constexpr double kDaysLeft = 2145;
constexpr double kDaysWidth = 630;
constexpr double kPerDayLeft = 1470;
constexpr double kTotalLeft = 795;
constexpr double kHoursWidth = 645;
constexpr double kPayLeft = 120;
constexpr double kPayWidth = 645;
constexpr double kWorkingRowTop = 795;
constexpr double kHolidayRowTop = 1425;

// The summary row, right to left: pay, transport, total.
constexpr double kSummaryPayLeft = 1935;
constexpr double kSummaryTransportLeft = 1035;
constexpr double kSummaryTotalLeft = 135;
constexpr double kSummaryWidth = 840;
constexpr double kSummaryHeadingTop = 1845;
constexpr double kSummaryValueTop = 2130;

// Row numbers: they index combo8_, and in text2_ a row has its hours per day at 2 * row and its
// total hours at 2 * row + 1.
constexpr std::size_t kWorkingDays = 0;
constexpr std::size_t kHolidays = 1;

}  // namespace

OvertimePanel::OvertimePanel(Window& form, MainWindowState& host, Services& services)
    : form_(form), host_(host), services_(services) {
    const form1_texts::OvertimePanelTexts& texts = form1_texts::kOvertimePanel;
    frame_ = &form_.Make<Frame>("Frame8");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    // Column headings: the day count and the pay span both heading lines.
    Label& daysHeading =
        MakePanelHeading(form_, "Label6(19)", frame_, texts.DaysHeading, kDaysLeft, 270, kDaysWidth, 480);
    daysHeading.SetWordWrap(true);
    // Spans both hours columns: 1470 + 645 - 795 = 1320 twips, above the two narrower headings
    // that start at 510.
    MakePanelHeading(form_, "Label6(20)", frame_, texts.HoursHeading, kTotalLeft, 270,
                     kPerDayLeft + kHoursWidth - kTotalLeft, 240);
    MakePanelHeading(form_, "Label6(21)", frame_, texts.PerDayHeading, kPerDayLeft, 510, kHoursWidth, 240);
    MakePanelHeading(form_, "Label6(22)", frame_, texts.TotalHoursHeading, kTotalLeft, 510, kHoursWidth, 240);
    MakePanelHeading(form_, "Label6(23)", frame_, texts.PayHeading, kPayLeft, 270, kPayWidth, 480);

    const std::array<double, 2> rowTops = {kWorkingRowTop, kHolidayRowTop};
    // Row 0 makes Text2(0) and Text2(1), row 1 makes Text2(2) and Text2(3); Text2_Change depends
    // on this numbering.
    for (std::size_t row = 0; row < 2; ++row) {
        const double top = rowTops[row];
        combo8_[row] = &MakePanelList(form_, IndexedName("Combo8", static_cast<int>(row)), frame_, kDaysLeft,
                                      top, kDaysWidth);
        text2_[2 * row] = &MakePanelField(form_, IndexedName("Text2", static_cast<int>(2 * row)), frame_, "0",
                                          kPerDayLeft, top, kHoursWidth);
        text2_[2 * row + 1] = &MakePanelField(form_, IndexedName("Text2", static_cast<int>(2 * row + 1)),
                                              frame_, "0", kTotalLeft, top, kHoursWidth);
    }
    label34_ = &MakePanelValueCell(form_, "Label34", frame_, "0", kPayLeft, kWorkingRowTop, kPayWidth);
    label35_ = &MakePanelValueCell(form_, "Label35", frame_, "0", kPayLeft, kHolidayRowTop, kPayWidth);
    MakePanelCaption(form_, "Label6(26)", frame_, texts.HolidaysRow, kPayLeft, 1140, kFrameWidth - 240, 240);

    Label& payHeading = MakePanelHeading(form_, "Label3(17)", frame_, texts.SummaryPayHeading,
                                         kSummaryPayLeft, kSummaryHeadingTop, kSummaryWidth);
    Label& transportHeading = MakePanelHeading(form_, "Label3(20)", frame_, texts.TransportHeading,
                                               kSummaryTransportLeft, kSummaryHeadingTop, kSummaryWidth);
    Label& totalHeading = MakePanelHeading(form_, "Label3(15)", frame_, texts.SummaryTotalHeading,
                                           kSummaryTotalLeft, kSummaryHeadingTop, kSummaryWidth);
    totalPay_ = &MakePanelValueCell(form_, "Label3(19)", frame_, "0", kSummaryPayLeft, kSummaryValueTop,
                                    kSummaryWidth);
    transportPay_ = &MakePanelValueCell(form_, "Label3(21)", frame_, "0", kSummaryTransportLeft,
                                        kSummaryValueTop, kSummaryWidth);
    total_ = &MakePanelValueCell(form_, "Label3(16)", frame_, "0", kSummaryTotalLeft, kSummaryValueTop,
                                 kSummaryWidth);
    total_->SetFontBold(true);

    command3_ = &form_.Make<CommandButton>("Command3", frame_);
    command3_->Move(kSummaryTotalLeft, 2505, kSummaryWidth, kPanelComboHeight);
    command3_->SetCaption(texts.CopyButton);
    command3_->SetBackColor(kPanelCellBack);
    command3_->SetForeColor(kPanelCellText);

    // Handlers, once every field holds its starting text.
    for (std::size_t i = 0; i < text2_.size(); ++i) {
        // The lambdas hold copies of the pointer and the index, because both loop variables are
        // gone when an event arrives.
        TextBox* box = text2_[i];
        AttachKeyFilter(*box, kDecimalDigits, services_.beeper);
        box->OnClick = [box] { SelectAllText(*box); };
        box->OnChange = [this, i] { Text2_Change(static_cast<int>(i)); };
    }
    for (ComboBox* combo : combo8_) combo->OnClick = [this] { Combo8_Click(); };
    // The summary figures and their headings copy what they show, like the mandate grid.
    for (Label* cell : {&payHeading, &transportHeading, &totalHeading, totalPay_, transportPay_, total_}) {
        // The headings are local references in this constructor; the captured pointer leads to the
        // control itself, so it does not depend on those locals after the constructor returns.
        cell->OnDblClick = [this, cell] { CopyFigure(cell->Caption(), services_); };
    }
    command3_->OnClick = [this] { CopyLine(); };
}

Frame& OvertimePanel::PanelFrame() { return *frame_; }

// The holidays are filled last, so that the selection made there computes with an entry chosen in
// both lists.
void OvertimePanel::FillDayLists() {
    combo8_[kWorkingDays]->Clear();
    for (const std::string& entry : OvertimeWorkingDayEntries()) combo8_[kWorkingDays]->AddItem(entry);
    combo8_[kWorkingDays]->SetListIndex(0);
    combo8_[kHolidays]->Clear();
    for (const std::string& entry : OvertimeHolidayEntries()) combo8_[kHolidays]->AddItem(entry);
    combo8_[kHolidays]->SetListIndex(0);
}

void OvertimePanel::StepSelected() { RecomputePay(); }

void OvertimePanel::Text2_Change(int index) {
    // A row's hours per day (index 0 or 2) set that row's total hours; the totals (1 or 3) only pay.
    if (index == 0 || index == 2) {
        const std::size_t row = index == 0 ? kWorkingDays : kHolidays;
        TextBox& perDay = *text2_[2 * row];
        const std::string capped = CappedOvertimeHoursText(perDay.Text());
        // Ends the recursion: the nested call finds the text already capped and goes on.
        // CappedOvertimeHoursText therefore has to return a capped text unchanged.
        if (capped != perDay.Text()) {
            // The capped text raises this change again, which finishes the work with it.
            perDay.SetText(capped);
            return;
        }
        // A changed total pays through its own change; the pay below covers an unchanged one.
        text2_[2 * row + 1]->SetText(
            OvertimeRowTotalText(ParseNumber(combo8_[row]->Text()), ParseNumber(perDay.Text())));
    }
    // Indexes 1 and 3 come straight here, so a total typed by hand stands until its row's hours
    // per day change or an entry is chosen in either day list, which derives both totals anew.
    RecomputePay();
}

// Reads the fields but writes just captions and tooltips, so it changes no text field and cannot
// set off Text2_Change again.
void OvertimePanel::RecomputePay() {
    OvertimeInputs in;
    // The hours come from the total fields, so a total typed by hand counts even if it differs
    // from the days and hours per day beside it.
    in.WorkingDaysHours = ParseNumber(text2_[1]->Text());
    in.HolidaysHours = ParseNumber(text2_[3]->Text());
    in.WorkingDays = ParseNumber(combo8_[kWorkingDays]->Text());
    in.Holidays = ParseNumber(combo8_[kHolidays]->Text());
    // Reading the step's cells each time means no copy is kept here that could go stale when
    // another step is selected.
    in.Basic = ParseNumber(host_.DetailCell(kBasicCell));
    in.Transport = ParseNumber(host_.DetailCell(kTransportCell));
    const OvertimePay pay = ComputeOvertime(in);
    label34_->SetCaption(pay.WorkingDaysPay);
    label35_->SetCaption(pay.HolidaysPay);
    totalPay_->SetCaption(pay.TotalPay);
    transportPay_->SetCaption(pay.TransportPay);
    total_->SetCaption(pay.Total);
    label34_->SetToolTip(
        ExplainOvertimeHours("أجر ساعات أيام العمل", in.WorkingDaysHours, in.Basic, pay.WorkingDaysPay));
    label35_->SetToolTip(
        ExplainOvertimeHours("أجر ساعات أيام العطل", in.HolidaysHours, in.Basic, pay.HolidaysPay));
    totalPay_->SetToolTip(
        ExplainOvertimeHours("أجر الساعات", in.WorkingDaysHours + in.HolidaysHours, in.Basic, pay.TotalPay));
    // Working days and holidays count together: 3 and 2 are explained as 5 days.
    transportPay_->SetToolTip(
        ExplainOvertimeTransport(in.WorkingDays + in.Holidays, in.Transport, pay.TransportPay));
    total_->SetToolTip(ExplainOvertimeTotal(pay.TotalPay, pay.TransportPay, pay.Total));
}

// Runs for a choice in either list and treats both rows, since the handler is not told which one
// was used. The other row goes through the same rule with its unchanged days.
void OvertimePanel::Combo8_Click() {
    for (std::size_t row = 0; row < combo8_.size(); ++row) {
        TextBox& perDay = *text2_[2 * row];
        perDay.SetText(OvertimeHoursAfterDaysChoice(ParseNumber(combo8_[row]->Text()), perDay.Text()));
    }
    // Called directly because the hours per day may come out unchanged and then raise no change,
    // while the row's total still has to follow the new number of days.
    Text2_Change(0);
    Text2_Change(2);
}

// Takes the pay figures from the captions instead of computing again, so the copied line agrees
// with what the panel shows.
void OvertimePanel::CopyLine() {
    services_.clipboard.Clear();
    services_.clipboard.SetText(OvertimeCopyLine(host_.RankName(), host_.DetailCell(kBasicCell),
                                                 host_.DetailCell(kTransportCell), totalPay_->Caption(),
                                                 transportPay_->Caption(), total_->Caption()));
}

}  // namespace zanbarud
