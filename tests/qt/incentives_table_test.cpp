// The incentives table on the real widgets: its rows are as tall as the labels draw their texts, so that no
// cell loses a line or shrinks its type to fit, and no row stands a line or more taller than its tallest
// text.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <map>
#include <vector>

#include "program_fixture.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_text_measure.hpp"

namespace zanbarud {
namespace {

class IncentivesTableTest : public testing::ProgramTest {
  protected:
    struct Cell {
        const Control* control;
        QLabel* widget;
    };

    // The table's cells on both pages, each with its label.
    std::vector<Cell> Cells() {
        program.ShowIncentives();
        Spin(50);
        Window* form4 = Shown("Form4");
        EXPECT_NE(form4, nullptr);
        std::vector<Cell> cells;
        if (form4 == nullptr) return cells;
        const Control* pages[] = {form4->Find("Picture1(0)"), form4->Find("Picture1(1)")};
        for (const Control* control : form4->Controls()) {
            if (control->Kind() != ControlKind::Label) continue;
            if (control->Container() != pages[0] && control->Container() != pages[1]) continue;
            cells.push_back({control, qobject_cast<QLabel*>(binding.WidgetOf(*control))});
        }
        Spin(50);  // the labels fit their captions once they have widgets
        return cells;
    }

    // The height the label's text takes in the type the label shows it in, at the label's inner width, down
    // to the last line's dots.
    static int TextHeight(const QLabel& label) {
        const QRect inner = label.contentsRect();
        return QFontMetrics(label.font())
                   .boundingRect(QRect(0, 0, inner.width(), 100000), Qt::TextWordWrap | Qt::AlignRight,
                                 label.text())
                   .height() +
               DescentBeyondLines(label.font());
    }
};

TEST_F(IncentivesTableTest, EveryCellShowsAllItsLinesInTheTablesType) {
    const std::vector<Cell> cells = Cells();
    ASSERT_GT(cells.size(), 90u);
    const int typeSize = FontPixelSize(7.5, 1);
    for (const Cell& cell : cells) {
        ASSERT_NE(cell.widget, nullptr) << cell.control->Name();
        SCOPED_TRACE(cell.control->Name());
        EXPECT_EQ(cell.widget->font().pixelSize(), typeSize) << "the type was shrunk to fit";
        EXPECT_LE(TextHeight(*cell.widget), cell.widget->contentsRect().height());
        EXPECT_LE(cell.widget->geometry().bottom(), cell.widget->parentWidget()->height()) << "past the page";
    }
}

TEST_F(IncentivesTableTest, EveryRowEndsUnderItsTallestText) {
    const std::vector<Cell> cells = Cells();
    ASSERT_GT(cells.size(), 90u);
    // Below each line of a page, the least room left under a text among the cells that end there: the
    // tallest text of a line, or the cell that spans down to it, fills it to less than a line.
    std::map<std::pair<const Control*, int>, int> leastRoom;
    for (const Cell& cell : cells) {
        ASSERT_NE(cell.widget, nullptr) << cell.control->Name();
        const int bottom = cell.widget->geometry().bottom();
        const int room = cell.widget->contentsRect().height() - TextHeight(*cell.widget);
        const auto key = std::make_pair(cell.control->Container(), bottom);
        const auto found = leastRoom.find(key);
        if (found == leastRoom.end() || room < found->second) leastRoom[key] = room;
    }
    const int line = QFontMetrics(ToQFont(Font{"", 7.5}, FontRole::Control, 1)).lineSpacing();
    for (const auto& [where, room] : leastRoom) {
        EXPECT_LT(room, line) << "the line ending at y = " << where.second << " of " << where.first->Name()
                              << " stands " << room << " px over its tallest text";
    }
}

TEST_F(IncentivesTableTest, LongTextsTakeTheReadingFaceWhereTheirLinesFit) {
    // The same rows as the browser test's (tests/web/browser_test.py): the page shows them alike.
    const struct {
        const char* cell;
        const char* family;
    } rows[] = {
        {"Conditions1(0)", kTextFontFamily},     {"RowName(1)", kTextFontFamily},
        {"Beneficiaries12(1)", kTextFontFamily}, {"Amount1(0)", kControlFontFamily},
        {"RowName(2)", kControlFontFamily},
    };
    const std::vector<Cell> cells = Cells();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell);
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const Cell& cell) { return cell.control->Name() == row.cell; });
        ASSERT_NE(found, cells.end());
        ASSERT_NE(found->widget, nullptr);
        EXPECT_EQ(found->widget->font().family(), QString(row.family));
    }
}

}  // namespace
}  // namespace zanbarud
