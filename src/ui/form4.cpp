/*
 * Builds a window that shows a table of incentives on two tabbed pages lying over each other at
 * the same place. The constructor makes the pages, the tabs and the stored tab pictures, then
 * fills each page once through BuildPage, which measures the texts, settles the height of every
 * line and only then places the cells. Switching tabs hides nothing: ShowTab raises the chosen
 * page, tab and caption in the z-order, and PageShown reads the page back from that same order.
 * The tabs get their pictures in Form_Load, which also puts the first page in front on each load.
 */
#include "ui/form4.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "notes/incentives.hpp"
#include "platform/text_measure.hpp"
#include "ui/centre_on_screen.hpp"
#include "ui/hover_frame.hpp"
#include "ui/notes_colour_rgb.hpp"

namespace zanbarud {
namespace {

constexpr double kFormWidth = 7770;
constexpr double kFormHeight = 8145;
constexpr double kPageLeft = 75;
constexpr double kPageTop = 720;
// Must hold the columns and their margin: the widths in kColumnWidths add up to 7500, which with
// kTableMargin on the left ends at 7530, inside 7575.
constexpr double kPageWidth = 7575;
constexpr double kPageHeight = 7335;
// Tab 0 is the right-hand one, following the reading direction. At 1200 wide the second tab
// reaches 6705 and so overlaps the first by 240; the z-order decides which of them covers the
// other.
constexpr double kTabLefts[] = {6465, 5505};
// The tabs end at 360 + 375 = 735, 15 below the page's top edge at 720, so the raised tab covers
// the page's border there while the other tab is cut off by it.
constexpr double kTabTop = 360;
constexpr double kTabWidth = 1200;
constexpr double kTabHeight = 375;

constexpr Rgb kWindowColour{218, 226, 246};
// The system's button-text colour.
constexpr Rgb kButtonText{0, 0, 0};
constexpr Rgb kDefaultText{0, 0, 0};
constexpr std::string_view kActiveTab = "form4_tab_active";
constexpr std::string_view kInactiveTab = "form4_tab_inactive";

// The table is set in a smaller type than the controls, so that the long conditions fit a page.
constexpr double kTableFontSize = 7.5;
constexpr double kTableMargin = 30;
constexpr double kHeadingHeight = 300;
// Column widths, right to left: number, incentive, amount, beneficiaries, conditions.
constexpr double kColumnWidths[kIncentiveColumnCount] = {360, 1185, 1275, 2340, 2340};
// Where row 12 splits its incentive cell, the name keeps this share of the column.
constexpr double kSplitNameShare = 0.5;

// Left edge of a column, measured from the page's left edge: the columns run from the right.
double ColumnLeft(int column) {
    // Finds the table's right edge first, 30 + 7500 = 7530, then takes off the widths up to and
    // including this column. Column 0 starts at 7530 - 360 = 7170, column 1 at 7170 - 1185 = 5985,
    // and the last column at the margin, 30.
    double right = kTableMargin;
    for (int c = 0; c < kIncentiveColumnCount; ++c) right += kColumnWidths[c];
    for (int c = 0; c <= column; ++c) right -= kColumnWidths[c];
    return right;
}

// One line of the table while BuildPage lays it out. The pointers borrow from the page's data and
// own nothing; indexInRow is 0 on the line where the row's number and name cells are made.
struct LaidLine {
    const IncentiveRow* row;
    const IncentiveLine* line;
    int indexInRow;
};

}  // namespace

Form4::Form4(Application& app) : Window(app, "Form4"), image3_(*this, "Image3"), shape6_(*this, "Shape6") {
    SetCaption(kIncentivesWindowTitle);
    SetBackColor(kWindowColour);
    Move(0, 0, kFormWidth, kFormHeight);

    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Picture& page = Make<Picture>(IndexedName("Picture1", k));
        page.Move(kPageLeft, kPageTop, kPageWidth, kPageHeight);
        page.SetBackColor(ToRgb(kIncentivesPageColour));
        page.SetBorder(BorderStyle::FixedSingle);
        pages_[i] = &page;
    }
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Picture& tab = Make<Picture>(IndexedName("tab_Image1", k));
        tab.Move(kTabLefts[i], kTabTop, kTabWidth, kTabHeight);
        tabImages_[i] = &tab;
        Label& caption = Make<Label>(IndexedName("tab_Label1", k));
        caption.Move(kTabLefts[i] + 60, kTabTop + 60, kTabWidth - 120, kTabHeight - 90);
        caption.SetCaption(IncentivePages()[i].tabCaption);
        caption.SetBackStyle(BackStyle::Transparent);
        caption.SetAlignment(Alignment::Center);
        caption.SetForeColor(kDefaultText);
        tabLabels_[i] = &caption;
        // The stored pictures of the active and the inactive tab, never shown themselves.
        Picture& stored = Make<Picture>(IndexedName("Img_num", k));
        // Here the index stands for a state, not for a tab: tabPictures_[0] is the active picture
        // and tabPictures_[1] the inactive one, whichever tab they are copied to.
        stored.SetImage(k == 0 ? kActiveTab : kInactiveTab);
        stored.SetVisible(false);
        tabPictures_[i] = &stored;

        tab.OnClick = [this, k] { ShowTab(k); };
        caption.OnClick = [this, k] { ShowTab(k); };
        // The caption is set in from the tab's edges, leaving a rim of the tab picture around it.
        // Moving over the caption colours it; moving over the rim, handled below, turns it back to
        // black.
        caption.OnMouseMove = [&caption] {
            caption.SetForeColor(ToRgb(kIncentivesTabHoverColour));
            caption.SetMouseCursor(Cursor::Hand);
        };
        tab.OnMouseMove = [&tab, &caption] {
            caption.SetForeColor(kButtonText);
            tab.SetMouseCursor(Cursor::Hand);
        };
    }
    // Needs pages_ filled by the first loop, because the cells are created inside those pages.
    BuildPage(0);
    BuildPage(1);

    image3_.Move(120, 75, 450, 450);
    image3_.SetImage("back");
    image3_.SetToolTip(kIncentivesBackTooltip);
    image3_.SetMouseCursor(Cursor::Hand);
    StyleHoverFrame(shape6_);

    image3_.OnClick = [this] { Unload(); };
    image3_.OnMouseMove = [this] { ShowHoverFrame(); };
    // Moving over the window's own surface takes away the frame that moving over Image3 put up.
    Window::OnMouseMove = [this] { shape6_.SetVisible(false); };
    OnLoad = [this] { Form_Load(); };
}

// Both pages stay visible, so the one with the higher z-order is the one seen; equal values count
// as page 0.
int Form4::PageShown() const { return pages_[1]->ZOrder() > pages_[0]->ZOrder() ? 1 : 0; }

// Leaves the same state as ShowTab(0), whichever tab was in front before the window was unloaded.
void Form4::Form_Load() {
    CentreOnScreen(*this);
    pages_[0]->BringToFront();
    tabImages_[0]->BringToFront();
    tabLabels_[0]->BringToFront();
    tabImages_[0]->SetImage(tabPictures_[0]->Image());
    tabImages_[1]->SetImage(tabPictures_[1]->Image());
}

// The order of the calls matters: the page goes up first, over the other page and the lower edge
// of the other tab, then the tab over the page, then the caption, which the tab's picture would
// otherwise cover. Likewise both tabs are set to the inactive picture before the chosen one gets
// the active picture.
void Form4::ShowTab(int k) {
    const auto i = static_cast<std::size_t>(k);
    pages_[i]->BringToFront();
    tabImages_[i]->BringToFront();
    tabLabels_[i]->BringToFront();
    for (Picture* tab : tabImages_) tab->SetImage(tabPictures_[1]->Image());
    tabImages_[i]->SetImage(tabPictures_[0]->Image());
}

// Works in passes, since a cell across several lines can be placed only when all their heights are
// final: collect the lines with the heights they need alone, stretch them for the spanning cells,
// add the heights up into top edges, then make the cells.
void Form4::BuildPage(int pageIndex) {
    const IncentivePage& data = IncentivePages()[static_cast<std::size_t>(pageIndex)];
    Picture& page = *pages_[static_cast<std::size_t>(pageIndex)];
    const Rgb cellText = ToRgb(kIncentivesCellTextColour);
    const Rgb cellBack = ToRgb(kIncentivesPageColour);
    // The same font measures the texts and draws the cells; if the two differed, the computed
    // heights would no longer fit the wrapped text.
    Font tableFont;
    tableFont.size = kTableFontSize;
    // Every cell is as tall as its text is drawn in that type, wrapped at its width.
    const TextMeasure& measure = App().TextMeasurer();
    auto neededHeight = [&](std::string_view text, double width) {
        return measure.WrappedTextHeight(text, tableFont, width);
    };

    // Positions are relative to the page, the cell's container. The cell is returned so that the
    // caller can replace the default colours afterwards, as the header band and the number cells
    // do.
    auto makeCell = [&](std::string name, std::string_view text, CellAlignment alignment, double left,
                        double top, double width, double height) -> Label& {
        Label& cell = Make<Label>(std::move(name), &page);
        cell.Move(left, top, width, height);
        cell.SetCaption(text);
        cell.SetFont(tableFont);
        cell.SetBorder(BorderStyle::FixedSingle);
        cell.SetWordWrap(true);
        cell.SetAlignment(alignment == CellAlignment::Centre ? Alignment::Center : Alignment::Right);
        cell.SetBackColor(cellBack);
        cell.SetForeColor(cellText);
        return cell;
    };
    auto column = [&](int c) { return data.columns[static_cast<std::size_t>(c)]; };

    // The header band.
    for (int c = 0; c < kIncentiveColumnCount; ++c) {
        Label& heading =
            makeCell(IndexedName("Heading" + std::to_string(pageIndex), c), column(c).heading,
                     CellAlignment::Centre, ColumnLeft(c), kTableMargin, kColumnWidths[c], kHeadingHeight);
        heading.SetBackColor(ToRgb(kIncentivesHeaderBandColour));
        heading.SetForeColor(ToRgb(kIncentivesHeaderTextColour));
        heading.SetFontBold(true);
    }

    // Every line of the page in order, and the height each needs for the cells that lie on it alone.
    std::vector<LaidLine> lines;
    // Runs parallel to lines: heights[i] belongs to lines[i].
    std::vector<double> heights;
    for (const IncentiveRow& row : data.rows) {
        const bool splitName = std::any_of(row.lines.begin(), row.lines.end(),
                                           [](const IncentiveLine& l) { return !l.subRowLabel.empty(); });
        for (std::size_t l = 0; l < row.lines.size(); ++l) {
            const IncentiveLine& line = row.lines[l];
            double need = std::max(neededHeight(line.amount, kColumnWidths[kAmountColumn]),
                                   neededHeight(line.beneficiaries, kColumnWidths[kBeneficiariesColumn]));
            // Conditions that span several lines are left to the second pass; counted here, their
            // full height would fall on the first line alone.
            if (line.conditionsSpan == 1) {
                need = std::max(need, neededHeight(line.conditions, kColumnWidths[kConditionsColumn]));
            }
            if (splitName) {
                need = std::max(need, neededHeight(line.subRowLabel,
                                                   kColumnWidths[kIncentiveColumn] * (1 - kSplitNameShare)));
            }
            lines.push_back({&row, &line, static_cast<int>(l)});
            heights.push_back(need);
        }
    }
    // A cell across several lines grows its last line when their heights together are too small.
    auto coverSpan = [&](std::size_t first, std::size_t count, double need) {
        // Shortfall goes to the last line covered. Two lines of 300 under a cell that needs 750
        // become 300 and 450. A span that runs past the last line of the page stops there.
        double have = 0;
        for (std::size_t i = first; i < first + count && i < heights.size(); ++i) have += heights[i];
        if (have < need) heights[std::min(first + count, heights.size()) - 1] += need - have;
    };
    // Advances a whole row at a time. A row without lines put nothing into the list, so each row
    // met here has at least one line: front() is valid and the loop moves on.
    for (std::size_t i = 0; i < lines.size();) {
        const IncentiveRow& row = *lines[i].row;
        const bool splitName = !row.lines.front().subRowLabel.empty();
        const double nameWidth = kColumnWidths[kIncentiveColumn] * (splitName ? kSplitNameShare : 1);
        // The name is fitted before the conditions. Heights only ever grow, so a later span counts
        // what an earlier one added and cannot undo its fit.
        coverSpan(i, row.lines.size(), neededHeight(row.name, nameWidth));
        for (std::size_t l = 0; l < row.lines.size(); ++l) {
            const IncentiveLine& line = row.lines[l];
            if (line.conditionsSpan > 1) {
                coverSpan(i + l, static_cast<std::size_t>(line.conditionsSpan),
                          neededHeight(line.conditions, kColumnWidths[kConditionsColumn]));
            }
        }
        i += row.lines.size();
    }

    // One entry more than there are lines, the last being the table's bottom edge. The first line
    // starts below the header band at 30 + 300 = 330; heights of 200 and 400 then give 330, 530
    // and 930.
    std::vector<double> tops(lines.size() + 1, kTableMargin + kHeadingHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) tops[i + 1] = tops[i] + heights[i];
    auto spanHeight = [&](std::size_t first, std::size_t count) {
        return tops[std::min(first + count, lines.size())] - tops[first];
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& laid = lines[i];
        const IncentiveRow& row = *laid.row;
        const IncentiveLine& line = *laid.line;
        const int n = row.number;
        const std::string suffix = std::to_string(n);
        const bool splitName = !row.lines.front().subRowLabel.empty();
        if (laid.indexInRow == 0) {
            const double rowHeight = spanHeight(i, row.lines.size());
            Label& number =
                makeCell(IndexedName("RowNumber", n), std::to_string(n), column(kNumberColumn).alignment,
                         ColumnLeft(kNumberColumn), tops[i], kColumnWidths[kNumberColumn], rowHeight);
            number.SetForeColor(kDefaultText);
            // The name keeps to the right of its column. When split, it takes 592.5 from 6577.5
            // on, and the line's own label fills the other 592.5 from 5985.
            const double nameWidth = kColumnWidths[kIncentiveColumn] * (splitName ? kSplitNameShare : 1);
            makeCell(IndexedName("RowName", n), row.name, column(kIncentiveColumn).alignment,
                     ColumnLeft(kIncentiveColumn) + kColumnWidths[kIncentiveColumn] - nameWidth, tops[i],
                     nameWidth, rowHeight);
        }
        if (splitName) {
            makeCell(IndexedName("SubRow" + suffix, laid.indexInRow), line.subRowLabel, CellAlignment::Centre,
                     ColumnLeft(kIncentiveColumn), tops[i],
                     kColumnWidths[kIncentiveColumn] * (1 - kSplitNameShare), heights[i]);
        }
        makeCell(IndexedName("Amount" + suffix, laid.indexInRow), line.amount,
                 column(kAmountColumn).alignment, ColumnLeft(kAmountColumn), tops[i],
                 kColumnWidths[kAmountColumn], heights[i]);
        makeCell(IndexedName("Beneficiaries" + suffix, laid.indexInRow), line.beneficiaries,
                 column(kBeneficiariesColumn).alignment, ColumnLeft(kBeneficiariesColumn), tops[i],
                 kColumnWidths[kBeneficiariesColumn], heights[i]);
        // A span of 0 makes no conditions cell on this line, which leaves the place free for a
        // cell reaching down from a line above.
        if (line.conditionsSpan > 0) {
            makeCell(IndexedName("Conditions" + suffix, laid.indexInRow), line.conditions,
                     column(kConditionsColumn).alignment, ColumnLeft(kConditionsColumn), tops[i],
                     kColumnWidths[kConditionsColumn],
                     spanHeight(i, static_cast<std::size_t>(line.conditionsSpan)));
        }
    }
}

void Form4::ShowHoverFrame() { ShowHoverFrameOver(shape6_, image3_); }

}  // namespace zanbarud
