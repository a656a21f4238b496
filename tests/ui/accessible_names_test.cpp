/*
 * Checks the names that assistive software is given for controls, in two ways. The fixture tests
 * work on the main form: they choose a rank, sector or switch, then compare names, heading
 * controls and ladder row texts with literal Arabic strings. The table tests open the program's
 * windows through EveryWindow and walk their control lists, so a control added without a name
 * fails there even though no row mentions it. Names are asked for again after each change, with no
 * refresh call in between.
 */
#include "ui/accessible_names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "every_window.hpp"
#include "form1_test_fixture.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/form1.hpp"

namespace zanbarud::testing {
namespace {

class AccessibleNamesTest : public Form1Test {
  protected:
    std::string Name(std::string_view control) { return AccessibleName(Get<Control>(control)); }
};

TEST_F(AccessibleNamesTest, ValueCellsFieldsAndListsAreNamedByTheirHeadings) {
    Choose("Combo2", "المرتبة السادسة");
    struct Row {
        const char* control;
        const char* name;
    };
    // Each row pairs a control with the exact name expected. A figure must not appear in it:
    // Label2(1) is named by its heading alone, whatever salary it shows.
    const Row rows[] = {
        // The selection lists by their roles, the ladder columns by their headings.
        {"Combo3", "القطاع"},
        {"Combo1", "السلم"},
        {"Combo2", "المرتبة"},
        {"List3(0)", "الدرجة"},
        {"List3(1)", "الأساسي"},
        {"List3(2)", "الصافي"},
        // Step details beside their headings; the allowance pair under Frame12's caption.
        {"Label2(1)", "الأساسي"},
        {"Label2(8)", "التقاعد -"},
        {"Label2(19)", "15% غلاء معيشة"},
        {"Label2(18)", "الصافي 15% غلاء معيشة"},
        {"Combo12", "نسبة بدل الغلاء"},
        // A grid cell: its row heading, then its column heading.
        {"Label3(0)", "بدل انتداب داخلي"},
        {"Label3(5)", "المجموع خارجي"},
        {"Text2(3)", "عدد ساعات العمل الإجمالي أيام الخميس والجمعة والأعياد"},
        {"TextHsab(8)", "إضافة نسبة من أول مربوط قيمة النسبة"},
        {"TextHsab(6)", "حسم مبلغ مقطوع"},
        {"Label24", "المجموع"},
        // Own captions and tooltips.
        {"Label6(10)", "مدة الخدمة"},
        {"Option1(3)", "حساب نسبة"},
        {"Image5", "طباعة"},
        {"Image7", "آخر إصدار من البرنامج"},
        {"Label30", "المزيد ....."},
    };
    for (const Row& row : rows) EXPECT_EQ(Name(row.control), row.name) << row.control;
}

// Choosing a sector rewrites one heading and the allowance switch another. The names must come
// from the captions as they stand at the time of the call; a name stored when the form was built
// would fail the second and third checks.
TEST_F(AccessibleNamesTest, NamesFollowTheirHeadingsAsTheyChange) {
    EXPECT_EQ(Name("Label2(2)"), "قيمة الساعة");
    Choose("Combo3", "الصحي");
    EXPECT_EQ(Name("Label2(2)"), "بدل ساعات");
    Click("Check1");
    EXPECT_EQ(Name("List3(2)"), "الصافي +15%");
}

TEST_F(AccessibleNamesTest, SourcesAreTheHeadingControlsOnly) {
    const std::vector<const Control*> grid = AccessibleNameSources(Get<Control>("Label3(0)"));
    // ASSERT rather than EXPECT, because the next lines index the vector and would read past its
    // end if a heading were missing.
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0]->Name(), "Label3(9)");
    EXPECT_EQ(grid[1]->Name(), "Label3(7)");
    // A role said as it stands, an own caption: nothing to follow.
    EXPECT_TRUE(AccessibleNameSources(Get<Control>("Combo3")).empty());
    EXPECT_TRUE(AccessibleNameSources(Get<Control>("Label30")).empty());
    const std::vector<const Control*> amount = AccessibleNameSources(Get<Control>("TextHsab(8)"));
    ASSERT_EQ(amount.size(), 2u);
    EXPECT_EQ(amount[0]->Name(), "Frame15");
}

TEST_F(AccessibleNamesTest, LadderRowsReadEveryColumnWithItsHeading) {
    Choose("Combo2", "المرتبة السادسة");
    struct Row {
        const char* column;
        int row;
        const char* text;
    };
    // Row numbers count from 0, so row 4 is step 05. Whichever ladder column is asked, the text
    // covers the whole step. Rows 15 and -1 lie outside the ladder and give an empty text, as does
    // Combo2, which is a list but not a ladder column.
    const Row rows[] = {
        {"List3(0)", 4, "الدرجة 05، الأساسي 5450، الصافي 5559.50"},
        {"List3(2)", 4, "الدرجة 05، الأساسي 5450، الصافي 5559.50"},
        {"List3(1)", 0, "الدرجة 01، الأساسي 4390، الصافي 4594.90"},
        {"List3(1)", 15, ""},
        {"List3(1)", -1, ""},
        {"Combo2", 0, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AccessibleRowText(Get<Control>(row.column), row.row), row.text)
            << row.column << " " << row.row;
    }
    EXPECT_EQ(AccessibleTableColumns(Get<Control>("List3(1)")).size(), 3u);
    // List1 is the hidden store that keeps each step as one tab-separated line, so it belongs to
    // no table of columns.
    EXPECT_TRUE(AccessibleTableColumns(Get<Control>("List1")).empty());
    // With the allowance in the net column, the row says the heading and the figure as shown.
    Click("Check1");
    // Step 1 with the allowance: 4594.90 + 4390 × 0.15 = 5253.40. The heading in the text changes
    // together with the figure.
    EXPECT_EQ(AccessibleRowText(Get<Control>("List3(0)"), 0), "الدرجة 01، الأساسي 4390، الصافي +15% 5253.40");
}

// Walks up through the containers, because a control can be marked visible itself while the frame
// around it is hidden. One hidden ancestor is enough to make the answer false.
bool ShownInTheModel(const Control& control) {
    for (const Control* c = &control; c != nullptr; c = c->Container()) {
        if (!c->Visible()) return false;
    }
    return true;
}

TEST(AccessibleNamesTable, EveryEntryNamesControlsTheWindowHas) {
    EveryWindow all;
    // Without this count, a window that failed to open would just be left out of the loop and the
    // test would still pass.
    ASSERT_EQ(all.app.Windows().size(), 6u);
    for (const Window* window : all.app.Windows()) {
        EXPECT_EQ(AccessibleNameProblems(*window), std::vector<std::string>{}) << window->Name();
    }
}

TEST(AccessibleNamesTable, TheIncentivesPagesAreNamedByTheirTabs) {
    EveryWindow all;
    const Window* incentives = all.Named("Form4");
    ASSERT_NE(incentives, nullptr);
    for (int page = 0; page < 2; ++page) {
        const Control* tab = incentives->Find(IndexedName("tab_Label1", page));
        ASSERT_NE(tab, nullptr);
        // The caption is one word with a leading blank, which a name does not keep.
        std::string expected;
        // Removes every blank, which equals trimming only because the caption is a single word.
        // Going byte by byte cannot split an Arabic letter, since no byte of a multi-byte UTF-8
        // character equals a blank.
        for (const char c : tab->DisplayText()) {
            if (c != ' ') expected += c;
        }
        EXPECT_EQ(AccessibleName(*incentives->Find(IndexedName("Picture1", page))), expected);
        EXPECT_EQ(AccessibleName(*incentives->Find(IndexedName("tab_Image1", page))), expected);
    }
}

TEST(AccessibleNamesTable, EveryShownFieldListAndValueCellHasAName) {
    EveryWindow all;
    for (const Window* window : all.app.Windows()) {
        // The incentives table's cells are texts read for themselves.
        const bool valueCells = window->Name() == "Form1" || window->Name() == "Form3";
        for (const Control* control : window->Controls()) {
            if (!ShownInTheModel(*control)) continue;
            const ControlKind kind = control->Kind();
            const bool input =
                kind == ControlKind::TextBox || kind == ControlKind::ListBox || kind == ControlKind::ComboBox;
            // The cast gives null for anything but a label, and the null test comes before the
            // colour and border are read. A value cell is recognised by its looks: the panel cell
            // colour and a single fixed border.
            const auto* label = dynamic_cast<const Label*>(control);
            const bool cell = valueCells && label != nullptr && label->BackColor() == kPanelCellBack &&
                              label->Border() == BorderStyle::FixedSingle;
            const bool clickablePicture = kind == ControlKind::Picture && control->OnClick != nullptr;
            if (!input && !cell && !clickablePicture) continue;
            const std::string where = window->Name() + "." + control->Name();
            // Fields, lists and value cells by a heading of the table; picture buttons at least by a tooltip.
            if (clickablePicture) {
                EXPECT_FALSE(AccessibleName(*control).empty()) << where;
            } else {
                // Asked separately from the name, since a non-empty name alone would not prove
                // that a heading supplied it.
                EXPECT_TRUE(HasAccessibleHeading(*control)) << where;
                EXPECT_FALSE(AccessibleName(*control).empty()) << where;
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud::testing
