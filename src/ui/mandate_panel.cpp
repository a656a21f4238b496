/*
 * Builds the frame with the days list and the allowance grid, and fills the grid with amounts for
 * the chosen number of days. Each rate cell holds two values: its tag keeps the daily rate, its
 * caption shows the amount. ClearRates and SetRates write both but compute nothing, so
 * StepSelected has to follow them; a choice in the days list takes the same path through
 * Combo4_Click. That method reads the rates from the tags and never from the captions.
 */
#include "ui/mandate_panel.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calculators/calculator_explanations.hpp"
#include "calculators/mandate_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {

namespace {

constexpr double kFrameWidth = 2655;
constexpr double kFrameTop = 4080;
constexpr double kFrameHeight = 2055;

// Grid columns, right to left: row headings, the internal column, the external column.
constexpr double kHeadingLeft = 1680;
constexpr double kHeadingWidth = 855;
constexpr double kInternalLeft = 900;
constexpr double kExternalLeft = 120;
constexpr double kCellWidth = 765;
constexpr double kColumnHeadingTop = 735;
constexpr double kFirstRowTop = 1035;
constexpr double kRowStep = 300;

// Two cells to a row, the internal one even and the external one odd; the constructor relies on
// this order to place them, and label3_ is indexed with them.
constexpr std::size_t kInternalMandate = 0;
constexpr std::size_t kExternalMandate = 1;
constexpr std::size_t kInternalTransport = 2;
constexpr std::size_t kExternalTransport = 3;
constexpr std::size_t kInternalTotal = 4;
constexpr std::size_t kExternalTotal = 5;
constexpr int kFigureCells = 6;
// The totals, cells 4 and 5, have no daily rate and stay outside this count.
constexpr std::size_t kRateCells = 4;

// The rate cells Label3(0)…Label3(3), row by row internal then external, and the daily rate each keeps.
constexpr std::array<double MandateRates::*, kRateCells> kRateOfCell = {
    &MandateRates::InternalMandateRate, &MandateRates::ExternalMandateRate,
    &MandateRates::InternalTransportRate, &MandateRates::ExternalTransportRate};

// A column of the grid: its mandate and transport cells, what their tooltips call them, and its total.
struct GridColumn {
    // Indexes into label3_; the mandate and transport ones also index kRateOfCell, so they must
    // stay below kRateCells.
    std::size_t mandateCell;
    std::size_t transportCell;
    std::size_t totalCell;
    std::string_view mandateName;
    std::string_view transportName;
    std::string MandateTotals::*mandate;
    std::string MandateTotals::*transport;
    std::string MandateTotals::*total;
};
constexpr std::array<GridColumn, 2> kGridColumns = {{
    {kInternalMandate, kInternalTransport, kInternalTotal, "الانتداب الداخلي", "بدل النقل الداخلي",
     &MandateTotals::InternalMandate, &MandateTotals::InternalTransport, &MandateTotals::InternalTotal},
    {kExternalMandate, kExternalTransport, kExternalTotal, "الانتداب الخارجي", "بدل النقل الخارجي",
     &MandateTotals::ExternalMandate, &MandateTotals::ExternalTransport, &MandateTotals::ExternalTotal},
}};

}  // namespace

// The panel reads nothing of the main window's selection: everything it needs is handed to it.
MandatePanel::MandatePanel(Window& form, MainWindowState& /*host*/, Services& services)
    : form_(form), services_(services) {
    const form1_texts::MandatePanelTexts& texts = form1_texts::kMandatePanel;
    frame_ = &form_.Make<Frame>("Frame2");
    PlacePanelFrame(*frame_, texts.FrameCaption, kFrameWidth, kFrameTop, kFrameHeight);

    MakePanelHeading(form_, "Label4", frame_, texts.DaysHeading, 1560, 315, 975);
    combo4_ = &MakePanelList(form_, "Combo4", frame_, 660, 300, 840);

    // The figures: row by row, internal then external.
    for (int i = 0; i < kFigureCells; ++i) {
        // Cell 3 is odd and in row 3 / 2 = 1, so it goes to the external column at 1035 + 300 =
        // 1335.
        const double left = (i % 2 == 0) ? kInternalLeft : kExternalLeft;
        const double top = kFirstRowTop + kRowStep * (i / 2);
        label3_[static_cast<std::size_t>(i)] =
            &MakePanelValueCell(form_, IndexedName("Label3", i), frame_, "", left, top, kCellWidth);
    }
    label3_[6] = &MakePanelHeading(form_, "Label3(6)", frame_, texts.ExternalHeading, kExternalLeft,
                                   kColumnHeadingTop, kCellWidth);
    label3_[7] = &MakePanelHeading(form_, "Label3(7)", frame_, texts.InternalHeading, kInternalLeft,
                                   kColumnHeadingTop, kCellWidth);
    label3_[8] = &MakePanelHeading(form_, "Label3(8)", frame_, texts.TransportHeading, kHeadingLeft,
                                   kFirstRowTop + kRowStep, kHeadingWidth);
    label3_[9] = &MakePanelHeading(form_, "Label3(9)", frame_, texts.AllowanceHeading, kHeadingLeft,
                                   kFirstRowTop, kHeadingWidth);
    label3_[10] = &MakePanelHeading(form_, "Label3(10)", frame_, texts.TotalHeading, kHeadingLeft,
                                    kFirstRowTop + 2 * kRowStep, kHeadingWidth);

    // Has to be attached before FillDays runs, whose selection of the first entry triggers the
    // first computation.
    combo4_->OnClick = [this] { Combo4_Click(); };
    // Every cell of the grid, figures and headings alike, copies what it shows.
    for (Label* cell : label3_) {
        // Captures the pointer by value and reads the caption at the double click, so the copy is
        // the amount shown then, not the text at construction.
        cell->OnDblClick = [this, cell] { CopyFigure(cell->Caption(), services_); };
    }
}

Frame& MandatePanel::PanelFrame() { return *frame_; }

// Clearing first keeps a second call from doubling the entries.
void MandatePanel::FillDays() {
    combo4_->Clear();
    for (const std::string& entry : MandateDayEntries()) combo4_->AddItem(entry);
    combo4_->SetListIndex(0);
}

// The tags must go together with the captions: a later choice of days would otherwise bring back
// amounts from the previous rates. Tooltips are left as they are until the next Combo4_Click.
void MandatePanel::ClearRates() {
    for (int i = 0; i < kFigureCells; ++i) {
        Label& cell = *label3_[static_cast<std::size_t>(i)];
        cell.SetCaption({});
        cell.SetTag({});
    }
}

// Until StepSelected runs, the rate cells show the bare daily rates and the totals keep their
// former text.
void MandatePanel::SetRates(const MandateRates& rates) {
    for (std::size_t i = 0; i < kRateCells; ++i) {
        const std::string text = FormatNumber(rates.*kRateOfCell[i]);
        label3_[i]->SetCaption(text);
        label3_[i]->SetTag(text);
    }
}

void MandatePanel::StepSelected() { Combo4_Click(); }

void MandatePanel::Combo4_Click() {
    // The daily rates are the kept values beside the rate cells; the visible texts become the amounts,
    // so the rates survive any number of recalculations.
    MandateRates rates;
    // A rate of 100 stays 100 in the tag while the caption turns into the amount for the chosen
    // days; reading the caption back would apply the days a second time.
    for (std::size_t i = 0; i < kRateCells; ++i) rates.*kRateOfCell[i] = ParseNumber(label3_[i]->Tag());
    const double days = ParseNumber(combo4_->Text());
    const MandateTotals totals = ComputeMandateAllowance(rates, days);
    for (const GridColumn& column : kGridColumns) {
        const std::string& mandate = totals.*column.mandate;
        const std::string& transport = totals.*column.transport;
        const std::string& total = totals.*column.total;
        Label& mandateCell = *label3_[column.mandateCell];
        Label& transportCell = *label3_[column.transportCell];
        Label& totalCell = *label3_[column.totalCell];
        mandateCell.SetCaption(mandate);
        // The tooltip gets the same rate, days and amount text as the cell, so the explanation
        // matches the figure shown.
        mandateCell.SetToolTip(
            ExplainMandateAmount(column.mandateName, rates.*kRateOfCell[column.mandateCell], days, mandate));
        transportCell.SetCaption(transport);
        transportCell.SetToolTip(ExplainMandateAmount(
            column.transportName, rates.*kRateOfCell[column.transportCell], days, transport));
        totalCell.SetCaption(total);
        totalCell.SetToolTip(ExplainMandateTotal(mandate, transport, total));
    }
}

}  // namespace zanbarud
