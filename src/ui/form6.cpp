#include "ui/form6.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "pay/step_explanations.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/centre_on_screen.hpp"
#include "ui/form1.hpp"
#include "ui/form6_texts.hpp"
#include "ui/input_filter.hpp"
#include "ui/list_rows.hpp"
#include "ui/print_texts.hpp"

namespace zanbarud {
namespace {

using namespace form6_texts;

constexpr double kFormWidth = 11400;
constexpr double kFormHeight = 8400;
constexpr double kPageTop = 540;
constexpr double kPageWidth = 11100;
constexpr double kPageHeight = 7080;
constexpr double kButtonTop = 7695;

constexpr double kCareerColumnWidths[] = {540, 1560, 540, 840, 1080, 1140};
constexpr double kSearchColumnWidths[] = {3840, 3840, 1140, 1980};
constexpr int kCareerRows = 16;
constexpr int kSearchRows = 20;
constexpr int kDefaultYears = 10;
constexpr double kRates[] = {0.05, 0.10, 0.15};
constexpr Rgb kBasicColour{0, 70, 200};
constexpr Rgb kNetColour{0, 140, 60};

// Columns stand right to left from `right`, in the order given.
std::vector<double> ColumnLefts(double right, const double* widths, int count) {
    std::vector<double> lefts;
    for (int c = 0; c < count; ++c) {
        right -= widths[c];
        lefts.push_back(right);
    }
    return lefts;
}

std::string TableText(const std::vector<Label*>& headings, const std::vector<ListBox*>& columns) {
    std::string text;
    for (std::size_t c = 0; c < headings.size(); ++c)
        text.append(c == 0 ? "" : "\t").append(headings[c]->Caption());
    text.append("\r\n");
    const int rows = columns.empty() ? 0 : columns.front()->ListCount();
    for (int row = 0; row < rows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            text.append(c == 0 ? "" : "\t").append(columns[c]->List(row));
        text.append("\r\n");
    }
    return text;
}

}  // namespace

Form6::Form6(Application& app, Services& services, Form1& mainWindow)
    : Window(app, "Form6"),
      services_(services),
      main_(mainWindow),
      frame1_(*this, "Frame1"),
      frame2_(*this, "Frame2"),
      command3_(*this, "Command3"),
      command4_(*this, "Command4") {
    SetCaption(kCaption);
    SetBackColor(kPanelWindowBack);
    Move(0, 0, kFormWidth, kFormHeight);

    for (int k = 0; k < 2; ++k) {
        OptionButton& tab = Make<OptionButton>(IndexedName("Option1", k), &tabs_, k);
        tab.SetCaption(kTabCaptions[k]);
        tab.SetBackColor(kPanelCellBack);
        tab.SetForeColor(kPanelCellText);
        tab.Move(kFormWidth - 270 - (k + 1) * 2040.0, 120, 1980, 360);
        tab_[static_cast<std::size_t>(k)] = &tab;
    }
    for (Frame* frame : {&frame1_, &frame2_}) {
        frame->Move(120, kPageTop, kPageWidth, kPageHeight);
        frame->SetBackColor(kPanelWindowBack);
        frame->SetForeColor(kPanelCellText);
    }
    frame1_.SetCaption(kTabCaptions[kCareerPage]);
    frame2_.SetCaption(kTabCaptions[kSearchPage]);
    CreateCareerPage();
    CreateSearchPage();

    command3_.Move(kFormWidth - 270 - 1500, kButtonTop, 1500, 390);
    command3_.SetCaption(kPrintButton);
    command4_.Move(kFormWidth - 270 - 3120, kButtonTop, 1500, 390);
    command4_.SetCaption(kCopyButton);
    for (CommandButton* button : {&command3_, &command4_}) {
        button->SetBackColor(kPanelCellBack);
        button->SetForeColor(kPanelCellText);
    }

    tabs_.OnClick = [this](int k) {
        ShowPage(k);
        // A search row chosen meanwhile may have moved the main window to another step, rank or scale.
        if (k == kCareerPage) RecomputeCareer();
    };
    command3_.OnClick = [this] { PrintPageInView(); };
    command4_.OnClick = [this] { CopyTableInView(); };
    OnLoad = [this] { Form_Load(); };
}

void Form6::CreateCareerPage() {
    Frame* page = &frame1_;
    const double right = kPageWidth - 150;
    start_ = &MakePanelValueCell(*this, "Label1", page, "", 150, 270, right - 150);

    // The inputs, right to left in one row: years, service at the start, the rate.
    struct Input {
        std::string_view heading;
        const char* list;
        ComboBox** combo;
    };
    const Input inputs[] = {{kYearsHeading, "Combo1", &years_},
                            {kServiceHeading, "Combo2", &service_},
                            {kRateHeading, "Combo3", &rate_}};
    for (int i = 0; i < 3; ++i) {
        const double left = right - (i + 1) * 2400.0;
        MakePanelHeading(*this, IndexedName("Label2", i), page, inputs[i].heading, left + 1080, 660, 1320);
        *inputs[i].combo = &MakePanelList(*this, inputs[i].list, page, left + 120, 645, 900);
    }
    for (int y = 1; y <= kCareerMaxYears; ++y) years_->AddItem(std::to_string(y));
    for (int y = 0; y < kCareerMaxYears; ++y) service_->AddItem(std::to_string(y));
    for (double rate : kRates) rate_->AddItem(PercentText(rate));

    // The planned promotions: a year and a rank of the scale, added to or removed from the plan.
    MakePanelHeading(*this, "Label2(3)", page, kPromotionYearHeading, right - 1320, 1080, 1320);
    promotionYear_ = &MakePanelList(*this, "Combo4", page, right - 2220, 1065, 840);
    MakePanelHeading(*this, "Label2(4)", page, kPromotionRankHeading, right - 2760, 1080, 480);
    promotionRank_ = &MakePanelList(*this, "Combo5", page, right - 5100, 1065, 2280);
    CommandButton& add = Make<CommandButton>("Command1", page);
    add.Move(right - 6360, 1050, 1140, 345);
    add.SetCaption(kAddButton);
    CommandButton& remove = Make<CommandButton>("Command2", page);
    remove.Move(right - 7560, 1050, 1140, 345);
    remove.SetCaption(kRemoveButton);
    plan_ = &Make<ListBox>("List1", page);
    plan_->Move(150, 660, 2940, ListHeightForRows(3));
    plan_->SetBackColor(kPanelCellBack);
    plan_->SetForeColor(kPanelCellText);
    MakePanelCaption(*this, "Label2(5)", page, kPlanCaption, 150, 390, 2940).SetAlignment(Alignment::Right);
    problem_ = &MakePanelCaption(*this, "Label6", page, "", 150, 1500, right - 150);
    problem_->SetForeColor(kPanelWarningText);

    // The rows on the right, the chart on the left.
    const double tableTop = 1800;
    const std::vector<double> lefts =
        MakeTable(page, "Label3", "List2", kCareerColumnHeadings, kCareerColumnWidths, kCareerColumns,
                  tableTop, kCareerRows, careerHeadings_, careerColumns_);
    const double tableLeft = lefts.back();
    chart_ = std::make_unique<LineChart>(*this, page, kChartYearAxis, kChartSalaryAxis,
                                         std::array<std::string_view, 2>{kChartBasicSeries, kChartNetSeries},
                                         std::array<Rgb, 2>{kBasicColour, kNetColour});
    chart_->Area().Move(150, tableTop, tableLeft - 270, kPanelRowHeight + ListHeightForRows(kCareerRows));

    const double bottom = tableTop + kPanelRowHeight + ListHeightForRows(kCareerRows) + 150;
    MakePanelHeading(*this, "Label4", page, kPensionHeading, right - 3000, bottom, 3000);
    pension_ = &MakePanelValueCell(*this, "Label5", page, "", right - 4500, bottom, 1440);
    pension_->SetFontBold(true);

    years_->OnClick = [this] {
        FillYearEntries();
        RecomputeCareer();
    };
    service_->OnClick = [this] { RecomputeCareer(); };
    rate_->OnClick = [this] { RecomputeCareer(); };
    add.OnClick = [this] { AddPromotion(); };
    remove.OnClick = [this] { RemovePromotion(); };
    for (int c = 0; c < kCareerColumns; ++c) {
        careerColumns_[static_cast<std::size_t>(c)]->OnClick = [this, c] { SyncColumns(careerColumns_, c); };
    }
}

std::vector<double> Form6::MakeTable(Frame* page, std::string_view headingName, std::string_view listName,
                                     const std::string_view* headings, const double* widths, int count,
                                     double top, int rows, std::vector<Label*>& headingCells,
                                     std::vector<ListBox*>& columns) {
    const std::vector<double> lefts = ColumnLefts(kPageWidth - 150, widths, count);
    for (int c = 0; c < count; ++c) {
        const auto i = static_cast<std::size_t>(c);
        headingCells.push_back(&MakePanelHeading(*this, IndexedName(headingName, c), page, headings[c],
                                                 lefts[i], top, widths[c]));
        ListBox& column = Make<ListBox>(IndexedName(listName, c), page);
        column.Move(lefts[i], top + kPanelRowHeight, widths[c], ListHeightForRows(rows));
        column.SetBackColor(kPanelCellBack);
        column.SetForeColor(kPanelCellText);
        columns.push_back(&column);
    }
    // The user's scroll of one column takes the others along, so that a row reads across.
    for (ListBox* column : columns) {
        column->OnScroll = [&columns, column] {
            for (ListBox* other : columns) other->SetTopIndex(column->TopIndex());
        };
    }
    return lefts;
}

void Form6::CreateSearchPage() {
    Frame* page = &frame2_;
    const double right = kPageWidth - 150;
    MakePanelHeading(*this, "Label7(0)", page, kBasicHeading, right - 1560, 330, 1560);
    amount_ = &MakePanelField(*this, "Text1", page, "", right - 2760, 330, 1140);
    MakePanelHeading(*this, "Label7(1)", page, kToleranceHeading, right - 4560, 330, 1680);
    tolerance_ = &MakePanelField(*this, "Text2", page, "0", right - 5760, 330, 1140);
    matchCount_ = &MakePanelCaption(*this, "Label8", page, "", 150, 330, right - 6060);
    MakePanelCaption(*this, "Label10", page, kChooseRowHint, 150, 6600, right - 150);

    MakeTable(page, "Label9", "List3", kSearchColumnHeadings, kSearchColumnWidths, kSearchColumns, 780,
              kSearchRows, searchHeadings_, searchColumns_);
    for (TextBox* box : {amount_, tolerance_}) AttachKeyFilter(*box, kDecimalDigits, services_.beeper);
    amount_->OnChange = [this] { RecomputeSearch(); };
    tolerance_->OnChange = [this] { RecomputeSearch(); };
    for (int c = 0; c < kSearchColumns; ++c) {
        ListBox* column = searchColumns_[static_cast<std::size_t>(c)];
        column->OnClick = [this, c, column] {
            if (syncing_) return;
            SyncColumns(searchColumns_, c);
            ChooseMatch(column->ListIndex());
        };
    }
}

void Form6::Form_Load() {
    CentreOnScreen(*this);
    // Each opening starts from the main window's selection: its rate, the plan emptied.
    const double mainRate = main_.CostOfLivingRate();
    int rateIndex = 2;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(kRates[i] - mainRate) < 1e-9) rateIndex = i;
    }
    ClearPlan();
    FillRankEntries();
    years_->SetListIndex(kDefaultYears - 1);
    service_->SetListIndex(0);
    rate_->SetListIndex(rateIndex);
    if (amount_->Text().empty() && main_.StepIndex() >= 0) amount_->SetText(main_.DetailCell(kBasicCell));
    tab_[kCareerPage]->SetValue(true);
    ShowPage(kCareerPage);
    RecomputeCareer();
    RecomputeSearch();
}

void Form6::ClearPlan() {
    promotions_.clear();
    plan_->Clear();
}

void Form6::DropPlanOfAnotherScale() {
    // The plan names ranks of one scale by their codes, which another scale's ranks may share; under another
    // scale it means nothing.
    if (main_.ScaleCode() == planScale_) return;
    ClearPlan();
    FillRankEntries();
}

void Form6::ShowPage(int page) {
    page_ = page == kSearchPage ? kSearchPage : kCareerPage;
    frame1_.SetVisible(page_ == kCareerPage);
    frame2_.SetVisible(page_ == kSearchPage);
    tab_[static_cast<std::size_t>(page_)]->SetValue(true);
}

void Form6::FillYearEntries() {
    const int years = static_cast<int>(ParseNumber(years_->Text()));
    const int kept = promotionYear_->ListIndex();
    promotionYear_->Clear();
    for (int y = 1; y <= years; ++y) promotionYear_->AddItem(std::to_string(y));
    promotionYear_->SetListIndex(std::clamp(kept, 0, years - 1));
    // A promotion planned beyond the last year would leave no projection at all.
    const auto beyond = std::remove_if(promotions_.begin(), promotions_.end(),
                                       [years](const CareerPromotion& p) { return p.Year > years; });
    if (beyond != promotions_.end()) {
        promotions_.erase(beyond, promotions_.end());
        ShowPlan();
    }
}

void Form6::FillRankEntries() {
    promotionRank_->Clear();
    const std::optional<int> scale = main_.ScaleCode();
    planScale_ = scale;
    if (!scale) return;
    for (const Rank& rank : ListRanks(*scale)) promotionRank_->AddItem(rank.name, rank.code);
    promotionRank_->SetListIndex(std::min(main_.RankPosition() + 1, promotionRank_->ListCount() - 1));
}

CareerRequest Form6::CurrentRequest() const {
    CareerRequest request;
    request.ScaleCode = main_.ScaleCode().value_or(0);
    request.RankOwnCode = main_.RankOwnCode();
    request.Step = main_.StepIndex() + 1;
    request.Years = static_cast<int>(ParseNumber(years_->Text()));
    request.ServiceYearsAtStart = static_cast<int>(ParseNumber(service_->Text()));
    request.Promotions = promotions_;
    request.CostOfLivingRate =
        rate_->ListIndex() >= 0 ? kRates[rate_->ListIndex()] : main_.CostOfLivingRate();
    return request;
}

void Form6::RecomputeCareer() {
    // The main window beside may have moved to another scale since the page was last computed.
    DropPlanOfAnotherScale();
    std::string start(kStartFrom);
    start.append(main_.ScaleName()).append(kPartSeparator).append(main_.RankName()).append(kStartStep);
    start_->SetCaption(start.append(std::to_string(main_.StepIndex() + 1)));
    for (ListBox* column : careerColumns_) column->Clear();
    const CareerRequest request = CurrentRequest();
    const CareerProblem problem = CheckCareerRequest(request);
    problem_->SetCaption(problem == CareerProblem::None ? std::string_view() : kCannotProject);
    projection_ = problem == CareerProblem::None ? ProjectCareer(request) : CareerProjection{};

    std::array<std::vector<double>, LineChart::kSeriesCount> series;
    for (const CareerRow& row : projection_.Rows) {
        const std::string texts[] = {std::to_string(row.Year), row.RankName,  FormatTwoDigits(row.Step),
                                     row.BasicSalary,          row.NetSalary, row.NetWithCostOfLiving};
        for (int c = 0; c < kCareerColumns; ++c)
            careerColumns_[static_cast<std::size_t>(c)]->AddItem(texts[c]);
        series[0].push_back(ParseNumber(row.BasicSalary));
        series[1].push_back(ParseNumber(row.NetSalary));
    }
    chart_->Show(series);
    pension_->SetCaption(
        projection_.RetirementPension.empty() ? kNoPension : std::string_view(projection_.RetirementPension));
    pension_->SetToolTip(projection_.Rows.empty()
                             ? std::string()
                             : std::string(kServiceAtEnd) + std::to_string(projection_.ServiceYears) +
                                   std::string(kLastBasic) + projection_.Rows.back().BasicSalary);
}

void Form6::AddPromotion() {
    // A rank chosen among another scale's is none of the present scale's.
    if (main_.ScaleCode() != planScale_) {
        RecomputeCareer();
        return;
    }
    if (promotionYear_->ListIndex() < 0 || promotionRank_->ListIndex() < 0) return;
    const int year = static_cast<int>(ParseNumber(promotionYear_->Text()));
    // One promotion a year: a second one for the same year replaces the first.
    const auto same = std::find_if(promotions_.begin(), promotions_.end(),
                                   [year](const CareerPromotion& p) { return p.Year == year; });
    if (same != promotions_.end()) promotions_.erase(same);
    promotions_.push_back({year, promotionRank_->ItemData(promotionRank_->ListIndex())});
    std::sort(promotions_.begin(), promotions_.end(),
              [](const CareerPromotion& a, const CareerPromotion& b) { return a.Year < b.Year; });
    ShowPlan();
    RecomputeCareer();
}

void Form6::ShowPlan() {
    plan_->Clear();
    for (const CareerPromotion& p : promotions_) {
        std::string rankName;
        for (const Rank& rank : ListRanks(main_.ScaleCode().value_or(0)))
            if (rank.code == p.RankOwnCode) rankName = rank.name;
        plan_->AddItem(
            std::string(kPlanYear) + std::to_string(p.Year) + std::string(kPlanRankSeparator) + rankName,
            p.Year);
    }
}

void Form6::RemovePromotion() {
    const int index = plan_->ListIndex();
    if (index < 0) return;
    const int year = plan_->ItemData(index);
    promotions_.erase(std::remove_if(promotions_.begin(), promotions_.end(),
                                     [year](const CareerPromotion& p) { return p.Year == year; }),
                      promotions_.end());
    plan_->RemoveItem(index);
    RecomputeCareer();
}

void Form6::RecomputeSearch() {
    for (ListBox* column : searchColumns_) column->Clear();
    const std::string& amountText = amount_->Text();
    matches_.clear();
    if (ParseNumber(amountText) > 0) {
        matches_ =
            FindStepsByBasicSalary(ParseNumber(amountText), std::max(0.0, ParseNumber(tolerance_->Text())));
    }
    for (const SalaryMatch& m : matches_) {
        const std::string texts[] = {m.ScaleName, m.RankName, FormatTwoDigits(m.Step), m.BasicSalary};
        for (int c = 0; c < kSearchColumns; ++c)
            searchColumns_[static_cast<std::size_t>(c)]->AddItem(texts[c]);
    }
    matchCount_->SetCaption(amountText.empty() ? std::string()
                                               : std::string(kMatchCount) + std::to_string(matches_.size()));
}

void Form6::ChooseMatch(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= matches_.size()) return;
    const SalaryMatch& m = matches_[static_cast<std::size_t>(row)];
    main_.SelectStepOf(m.SectorCode, m.ScaleCode, m.RankListPosition, m.Step - 1);
}

void Form6::SyncColumns(std::vector<ListBox*>& columns, int c) {
    if (syncing_) return;
    const int row = columns[static_cast<std::size_t>(c)]->ListIndex();
    if (row < 0) return;
    syncing_ = true;
    for (ListBox* column : columns) column->SetListIndex(row);
    syncing_ = false;
}

PrintedPage Form6::PageInView() const {
    if (page_ == kSearchPage) {
        return BuildTablePage(
            print_texts::kSearchSubject,
            std::string(kSearchTitle) + amount_->Text() + std::string(kWithin) + tolerance_->Text(),
            searchHeadings_, searchColumns_);
    }
    std::string title = std::string(start_->Caption());
    title.append(kPartSeparator).append(years_->Text()).append(kYearsUnit);
    if (!projection_.RetirementPension.empty())
        title.append(kTitlePension).append(projection_.RetirementPension);
    return BuildTablePage(print_texts::kCareerSubject, title, careerHeadings_, careerColumns_);
}

bool Form6::IsTableColumn(const Control& control) const {
    for (const std::vector<ListBox*>* table : {&careerColumns_, &searchColumns_}) {
        if (std::find(table->begin(), table->end(), &control) != table->end()) return true;
    }
    return false;
}

std::string Form6::TableInView() const {
    return page_ == kSearchPage ? TableText(searchHeadings_, searchColumns_)
                                : TableText(careerHeadings_, careerColumns_);
}

void Form6::PrintPageInView() { PrintPage(PageInView(), services_.printer); }

void Form6::CopyTableInView() { CopyFigure(TableInView(), services_); }

}  // namespace zanbarud
