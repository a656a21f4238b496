#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/career_projection.hpp"
#include "pay/salary_search.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/line_chart.hpp"
#include "ui/print_page.hpp"

namespace zanbarud {

class Form1;

// "المسار الوظيفي والبحث بالراتب": two pages behind the tabs Option1(0) and Option1(1).
// The career page (Frame1) projects the main window's selected rank and step: years Combo1, service at the
// start Combo2, the cost-of-living rate Combo3, planned promotions (year Combo4, rank Combo5, add Command1,
// remove Command2, the plan List1), the rows in the columns List2(0…5), the chart, and the pension at the end
// in Label5. The search page (Frame2) lists every rank and step paying the basic salary Text1 within Text2
// in the columns List3(0…3); choosing a row selects it in the main window. Command3 prints the page in view,
// Command4 copies its table. The window stands beside the main window, not over it.
class Form6 : public Window {
  public:
    static constexpr int kCareerPage = 0;
    static constexpr int kSearchPage = 1;
    static constexpr int kCareerColumns = 6;
    static constexpr int kSearchColumns = 4;

    Form6(Application& app, Services& services, Form1& mainWindow);

    void ShowPage(int page);
    int Page() const { return page_; }

    // The career projection again, from the main window's present selection and this page's inputs.
    void RecomputeCareer();
    void AddPromotion();
    void RemovePromotion();
    void RecomputeSearch();
    // A click on a search row: the main window selects its sector, scale, rank and step.
    void ChooseMatch(int row);

    // The page in view as the printer prints it, and its table as the clipboard takes it (headings, then
    // rows, cells separated by tabs, lines ended by CR LF).
    PrintedPage PageInView() const;
    // Whether the control is a column of the window's two tables, the projection's rows (List2) or the
    // search's matches (List3): the lists that take the table menu.
    bool IsTableColumn(const Control& control) const;
    std::string TableInView() const;
    void PrintPageInView();
    void CopyTableInView();

  private:
    void Form_Load();
    void CreateCareerPage();
    void CreateSearchPage();
    CareerRequest CurrentRequest() const;
    // The years a promotion may be planned in; the promotions planned beyond them are dropped.
    void FillYearEntries();
    void FillRankEntries();
    // A row of the columns chosen in one column: every column shows that row and keeps the same top row.
    void SyncColumns(std::vector<ListBox*>& columns, int c);
    // Headings and columns of a table, right to left across the page; returns the columns' lefts.
    std::vector<double> MakeTable(Frame* page, std::string_view headingName, std::string_view listName,
                                  const std::string_view* headings, const double* widths, int count,
                                  double top, int rows, std::vector<Label*>& headingCells,
                                  std::vector<ListBox*>& columns);
    void ClearPlan();
    // The plan list again from the planned promotions, year by year.
    void ShowPlan();
    // The plan emptied and the ranks offered refilled when the main window shows another scale than theirs.
    void DropPlanOfAnotherScale();

    Services& services_;
    Form1& main_;
    int page_ = kCareerPage;
    OptionGroup tabs_;
    std::array<OptionButton*, 2> tab_{};
    Frame frame1_;
    Frame frame2_;
    Label* start_ = nullptr;
    ComboBox* years_ = nullptr;
    ComboBox* service_ = nullptr;
    ComboBox* rate_ = nullptr;
    ComboBox* promotionYear_ = nullptr;
    ComboBox* promotionRank_ = nullptr;
    ListBox* plan_ = nullptr;
    std::vector<CareerPromotion> promotions_;
    std::optional<int> planScale_;  // the scale whose ranks Combo5 lists
    std::vector<Label*> careerHeadings_;
    std::vector<ListBox*> careerColumns_;
    std::unique_ptr<LineChart> chart_;
    Label* pension_ = nullptr;
    Label* problem_ = nullptr;
    TextBox* amount_ = nullptr;
    TextBox* tolerance_ = nullptr;
    Label* matchCount_ = nullptr;
    std::vector<Label*> searchHeadings_;
    std::vector<ListBox*> searchColumns_;
    CommandButton command3_;
    CommandButton command4_;
    CareerProjection projection_;
    std::vector<SalaryMatch> matches_;
    bool syncing_ = false;
};

}  // namespace zanbarud
