#include "ui/mandate_panel.hpp"

#include <cstddef>
#include <string>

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

constexpr int kInternalMandate = 0;
constexpr int kExternalMandate = 1;
constexpr int kInternalTransport = 2;
constexpr int kExternalTransport = 3;
constexpr int kInternalTotal = 4;
constexpr int kExternalTotal = 5;
constexpr int kFigureCells = 6;
constexpr int kRateCells = 4;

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

    combo4_->OnClick = [this] { Combo4_Click(); };
    // Every cell of the grid, figures and headings alike, copies what it shows.
    for (Label* cell : label3_) {
        cell->OnDblClick = [this, cell] { CopyFigure(cell->Caption(), services_); };
    }
}

Frame& MandatePanel::PanelFrame() { return *frame_; }

void MandatePanel::FillDays() {
    combo4_->Clear();
    for (const std::string& entry : MandateDayEntries()) combo4_->AddItem(entry);
    combo4_->SetListIndex(0);
}

void MandatePanel::ClearRates() {
    for (int i = 0; i < kFigureCells; ++i) {
        Label& cell = *label3_[static_cast<std::size_t>(i)];
        cell.SetCaption({});
        cell.SetTag({});
    }
}

void MandatePanel::SetRates(const MandateRates& rates) {
    const std::array<double, kRateCells> daily = {rates.InternalMandateRate, rates.ExternalMandateRate,
                                                  rates.InternalTransportRate, rates.ExternalTransportRate};
    for (int i = 0; i < kRateCells; ++i) {
        const std::string text = FormatNumber(daily[static_cast<std::size_t>(i)]);
        Label& cell = *label3_[static_cast<std::size_t>(i)];
        cell.SetCaption(text);
        cell.SetTag(text);
    }
}

void MandatePanel::StepSelected() { Combo4_Click(); }

void MandatePanel::Combo4_Click() {
    // The daily rates are the kept values beside the rate cells; the visible texts become the amounts,
    // so the rates survive any number of recalculations.
    MandateRates rates;
    rates.InternalMandateRate = ParseNumber(label3_[kInternalMandate]->Tag());
    rates.ExternalMandateRate = ParseNumber(label3_[kExternalMandate]->Tag());
    rates.InternalTransportRate = ParseNumber(label3_[kInternalTransport]->Tag());
    rates.ExternalTransportRate = ParseNumber(label3_[kExternalTransport]->Tag());
    const MandateTotals totals = ComputeMandateAllowance(rates, ParseNumber(combo4_->Text()));
    label3_[kInternalMandate]->SetCaption(totals.InternalMandate);
    label3_[kInternalTransport]->SetCaption(totals.InternalTransport);
    label3_[kInternalTotal]->SetCaption(totals.InternalTotal);
    label3_[kExternalMandate]->SetCaption(totals.ExternalMandate);
    label3_[kExternalTransport]->SetCaption(totals.ExternalTransport);
    label3_[kExternalTotal]->SetCaption(totals.ExternalTotal);

    const double days = ParseNumber(combo4_->Text());
    label3_[kInternalMandate]->SetToolTip(
        ExplainMandateAmount("الانتداب الداخلي", rates.InternalMandateRate, days, totals.InternalMandate));
    label3_[kInternalTransport]->SetToolTip(ExplainMandateAmount(
        "بدل النقل الداخلي", rates.InternalTransportRate, days, totals.InternalTransport));
    label3_[kInternalTotal]->SetToolTip(
        ExplainMandateTotal(totals.InternalMandate, totals.InternalTransport, totals.InternalTotal));
    label3_[kExternalMandate]->SetToolTip(
        ExplainMandateAmount("الانتداب الخارجي", rates.ExternalMandateRate, days, totals.ExternalMandate));
    label3_[kExternalTransport]->SetToolTip(ExplainMandateAmount(
        "بدل النقل الخارجي", rates.ExternalTransportRate, days, totals.ExternalTransport));
    label3_[kExternalTotal]->SetToolTip(
        ExplainMandateTotal(totals.ExternalMandate, totals.ExternalTransport, totals.ExternalTotal));
}

}  // namespace zanbarud
