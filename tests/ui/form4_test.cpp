/*
 * Checks the incentives window as a user meets it: where its pages, tabs and cells stand, whether
 * the incentive tables' text reaches the cells, and how clicks and mouse movement change it. Each
 * test starts from the fixture's own application and a window that is already shown, and reaches
 * the controls by name. The two pages exist side by side and a tab only changes which one lies in
 * front, so the tests compare stacking order where one might expect visibility. Expected cell
 * texts come from the same page data that the window presents, while geometry and colours are
 * written out here.
 */
#include "ui/form4.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.hpp"
#include "notes/incentives.hpp"
#include "platform/application.hpp"

namespace zanbarud {
namespace {

class Form4Test : public ::testing::Test {
  protected:
    // Shown modally before each test body, so a test starts on a loaded window with its first page
    // in front.
    void SetUp() override { form.Show(true); }

    template <class T>
    T& Get(std::string_view name) {
        return testing::Require<T>(form, name);
    }
    Label& Cell(std::string_view base, int row, int line) {
        return Get<Label>(IndexedName(std::string(base) + std::to_string(row), line));
    }
    // The labels drawn on a page.
    std::vector<const Label*> CellsOf(int page) {
        std::vector<const Label*> cells;
        const Control* container = &Get<Control>(IndexedName("Picture1", page));
        for (const Control* c : form.Controls()) {
            // Controls() covers the whole window, so the container test keeps out the other page's
            // cells. The kind test is what makes the cast below valid.
            if (c->Container() == container && c->Kind() == ControlKind::Label) {
                cells.push_back(static_cast<const Label*>(c));
            }
        }
        return cells;
    }
    // Checks the whole visible state of a tab choice: the page reported, the page in front, both
    // tab pictures and the stacking of the chosen tab. Stacking matters because both pages occupy
    // the same place.
    void ExpectTabShown(int k) {
        EXPECT_EQ(form.PageShown(), k);
        // Holds for two pages only: 0 gives 1 and 1 gives 0.
        const int other = 1 - k;
        EXPECT_GT(Get<Control>(IndexedName("Picture1", k)).ZOrder(),
                  Get<Control>(IndexedName("Picture1", other)).ZOrder());
        EXPECT_EQ(Get<Picture>(IndexedName("tab_Image1", k)).Image(), "form4_tab_active");
        EXPECT_EQ(Get<Picture>(IndexedName("tab_Image1", other)).Image(), "form4_tab_inactive");
        // The chosen tab's caption lies over its picture.
        EXPECT_GT(Get<Control>(IndexedName("tab_Label1", k)).ZOrder(),
                  Get<Control>(IndexedName("tab_Image1", k)).ZOrder());
        // The tab has to lie in front of its page because the two overlap slightly: the tab
        // reaches down to 360 + 375 = 735, while the page starts at 720.
        EXPECT_GT(Get<Control>(IndexedName("tab_Image1", k)).ZOrder(),
                  Get<Control>(IndexedName("Picture1", k)).ZOrder());
    }

    // Declared before the form, which is built on it, and therefore destroyed after it.
    Application app;
    Form4 form{app};
};

double Bottom(const Control& c) { return c.Top() + c.Height(); }

TEST_F(Form4Test, WindowPagesAndTabsStandWhereDesigned) {
    EXPECT_EQ(form.Caption(), "الحوافز المقررة في نظام الخدمة المدنية");
    EXPECT_EQ(form.Width(), 7770);
    EXPECT_EQ(form.Height(), 8145);
    EXPECT_EQ(form.Left(), (Application::kDefaultScreenWidth - 7770) / 2);
    // The numbers are left, top, width and height. Both pages share one rectangle, and the tabs
    // run right to left: the second starts at 5505 and ends at 6705, 240 past the left edge of the
    // first at 6465.
    testing::ExpectPlaces(form, {
                                    {"Picture1(0)", 75, 720, 7575, 7335},
                                    {"Picture1(1)", 75, 720, 7575, 7335},
                                    {"tab_Image1(0)", 6465, 360, 1200, 375},
                                    {"tab_Image1(1)", 5505, 360, 1200, 375},
                                });
    EXPECT_EQ(Get<Label>("tab_Label1(0)").Caption(), " صفحة1");
    EXPECT_EQ(Get<Label>("tab_Label1(1)").Caption(), "صفحة2");
    EXPECT_EQ(Get<Control>("Image3").Left(), 120);
    EXPECT_EQ(Get<Control>("Image3").Top(), 75);
    EXPECT_EQ(Get<Control>("Image3").ToolTip(), "رجـــوع");
}

TEST_F(Form4Test, EveryTextOfThePageStandsInACellOfThatPage) {
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> shown;
        for (const Label* cell : CellsOf(page)) shown.push_back(cell->Caption());
        // Looks for a cell with exactly this text anywhere on the page. It doesn't tell where the
        // cell stands; the tests on spans and overlap deal with position.
        auto has = [&](std::string_view text) {
            return std::find(shown.begin(), shown.end(), text) != shown.end();
        };
        const IncentivePage& data = IncentivePages()[static_cast<std::size_t>(page)];
        for (const IncentiveColumn& column : data.columns) EXPECT_TRUE(has(column.heading)) << column.heading;
        for (const IncentiveRow& row : data.rows) {
            EXPECT_TRUE(has(std::to_string(row.number))) << row.number;
            EXPECT_TRUE(has(row.name)) << row.name;
            for (const IncentiveLine& line : row.lines) {
                EXPECT_TRUE(has(line.amount)) << line.amount;
                EXPECT_TRUE(has(line.beneficiaries)) << line.beneficiaries;
                // Empty conditions are passed over because such a line may have no cell of its
                // own: row 3 lies under the conditions cell that starts at row 1, so
                // "Conditions3(0)" doesn't exist.
                if (!line.conditions.empty()) {
                    EXPECT_TRUE(has(line.conditions)) << line.conditions;
                }
                if (!line.subRowLabel.empty()) {
                    EXPECT_TRUE(has(line.subRowLabel)) << line.subRowLabel;
                }
            }
        }
    }
    // The page split: rows 1 to 9, then 10 to 16.
    EXPECT_EQ(Get<Control>("RowNumber(9)").Container(), &Get<Control>("Picture1(0)"));
    // Compares addresses, so the cell must sit in that very page control, not merely in one like
    // it.
    EXPECT_EQ(Get<Control>("RowNumber(10)").Container(), &Get<Control>("Picture1(1)"));
    EXPECT_EQ(Get<Label>("Heading0(4)").Caption(), "ضوابط الصرف");
    EXPECT_EQ(Get<Label>("Heading1(4)").Caption(), "الضوابط");
}

// Compares the cells of a page pair by pair, so a cell that grows without pushing its neighbours
// along shows up here with both names.
TEST_F(Form4Test, CellsAreRuledWithoutOverlapAndFitTheirPage) {
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const Control& sheet = Get<Control>(IndexedName("Picture1", page));
        const std::vector<const Label*> cells = CellsOf(page);
        for (const Label* a : cells) {
            EXPECT_EQ(a->Border(), BorderStyle::FixedSingle) << a->Name();
            EXPECT_TRUE(a->WordWrap()) << a->Name();
            EXPECT_GE(a->Left(), 0) << a->Name();
            EXPECT_LE(a->Left() + a->Width(), sheet.Width()) << a->Name();
            EXPECT_LE(Bottom(*a), sheet.Height()) << a->Name();
            for (const Label* b : cells) {
                // Leaves out a cell paired with itself and takes each pair once, in address order.
                if (a >= b) continue;
                // Two cells are apart if one ends at or before the start of the other, across or
                // down. Sharing an edge is allowed, as neighbouring cells of a ruled table do.
                const bool apart = a->Left() + a->Width() <= b->Left() ||
                                   b->Left() + b->Width() <= a->Left() || Bottom(*a) <= b->Top() ||
                                   Bottom(*b) <= a->Top();
                EXPECT_TRUE(apart) << a->Name() << " overlaps " << b->Name();
            }
        }
    }
}

// Every cell is as tall as the lines its text takes in the table's 7.5 pt type: 210 twips a line (the face
// draws it 14 pixels high), a final line break keeping an empty last line. The counts of the multi-line cells
// are those the desktop face wraps each text into at its column's width; every other cell has one line.
TEST_F(Form4Test, EveryCellIsAsTallAsItsWrappedText) {
    constexpr double kLine = 210;
    struct Case {
        const char* cell;
        int lines;
    };
    // Only cells of two or more lines are listed. When a text, the font or a column width changes,
    // the counts have to be worked out again.
    const Case multiLine[] = {
        {"RowName(1)", 5},         {"Amount1(0)", 2},         {"Beneficiaries1(0)", 6},
        {"Conditions1(0)", 12},    {"Amount2(0)", 2},         {"Beneficiaries2(0)", 3},
        {"Beneficiaries3(0)", 2},  {"Beneficiaries4(0)", 2},  {"Amount5(0)", 2},
        {"Beneficiaries6(0)", 4},  {"Amount7(0)", 2},         {"Beneficiaries7(0)", 3},
        {"Conditions9(0)", 2},     {"Conditions10(0)", 2},    {"Beneficiaries11(0)", 2},
        {"Conditions11(0)", 2},    {"RowName(12)", 3},        {"SubRow12(0)", 2},
        {"SubRow12(1)", 3},        {"Amount12(0)", 2},        {"Amount12(1)", 2},
        {"Beneficiaries12(1)", 2}, {"Amount13(0)", 2},        {"Beneficiaries13(0)", 3},
        {"RowName(14)", 2},        {"Amount14(0)", 2},        {"Amount14(1)", 2},
        {"Beneficiaries14(1)", 2}, {"Beneficiaries15(0)", 3}, {"Beneficiaries16(0)", 2},
        {"Beneficiaries16(1)", 3}, {"Beneficiaries16(2)", 2}, {"Conditions16(0)", 2},
    };
    // The counts hold for the columns' widths, right to left, and the half column beside a split name.
    const double widths[] = {360, 1185, 1275, 2340, 2340, 592.5};
    int checked = 0;
    for (int page = 0; page < 2; ++page) {
        for (const Label* cell : CellsOf(page)) {
            SCOPED_TRACE(cell->Name());
            EXPECT_EQ(cell->GetFont().size, 7.5);
            // The five full columns add up to 360 + 1185 + 1275 + 2340 + 2340 = 7500, which fits
            // the page width of 7575. The sixth value is half of 1185, the name column shared
            // between a name and its sub-row label. The comparison is exact, which works because
            // 592.5 has an exact binary form.
            EXPECT_NE(std::find(std::begin(widths), std::end(widths), cell->Width()), std::end(widths));
            // A cell without an entry in the table counts as one line, so a newly wrapped text
            // needs its own entry to be held to its full height.
            int lines = 1;
            for (const Case& c : multiLine) {
                if (cell->Name() == c.cell) lines = c.lines;
            }
            // A lower bound only, since a cell may be taller than its text to match its row.
            // "Conditions1(0)" needs at least 12 * 210 = 2520 twips, spread over the five rows it
            // spans.
            EXPECT_GE(cell->Height(), lines * kLine) << lines << " lines";
            ++checked;
        }
    }
    // Keeps the loop from passing with few or no cells found.
    EXPECT_GT(checked, 90);
    // The two cells that used to lose their last line.
    EXPECT_GE(Get<Label>("Beneficiaries1(0)").Height(), 1170);
    EXPECT_GE(Get<Label>("Beneficiaries6(0)").Height(), 780);
}

TEST_F(Form4Test, ColoursOfHeadingsCellsAndRowNumbers) {
    struct Case {
        const char* cell;
        Rgb text;
        Rgb back;
        Alignment alignment;
    };
    // One or two samples stand for each kind of cell: headings are light on dark blue, body cells
    // dark blue on a pale ground, and row numbers black on that same ground. Long texts align
    // right, short ones are centred.
    const Case cases[] = {
        {"Heading0(1)", {226, 238, 252}, {0, 0, 192}, Alignment::Center},
        {"Heading1(3)", {226, 238, 252}, {0, 0, 192}, Alignment::Center},
        {"RowName(3)", {0, 0, 192}, {241, 244, 252}, Alignment::Center},
        {"Amount3(0)", {0, 0, 192}, {241, 244, 252}, Alignment::Center},
        {"Beneficiaries3(0)", {0, 0, 192}, {241, 244, 252}, Alignment::Right},
        {"Conditions8(0)", {0, 0, 192}, {241, 244, 252}, Alignment::Right},
        {"RowNumber(3)", {0, 0, 0}, {241, 244, 252}, Alignment::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const Label& cell = Get<Label>(c.cell);
        EXPECT_EQ(cell.ForeColor(), c.text);
        EXPECT_EQ(cell.BackColor(), c.back);
        EXPECT_EQ(cell.TextAlignment(), c.alignment);
    }
}

// A cell that spans lines starts at the top of its first line and ends at the bottom of its last.
TEST_F(Form4Test, SpanningCellsCoverExactlyTheirLines) {
    struct Case {
        const char* what;
        const char* cell;
        int firstRow, firstLine, lastRow, lastLine;
    };
    // Each case names the first and last line a cell covers, as row and line within the row. The
    // Amount cells serve as the measure because each of these lines has one of its own.
    const Case cases[] = {
        {"conditions shared by rows 1 to 5", "Conditions1(0)", 1, 0, 5, 0},
        {"conditions of row 10's two sub-rows", "Conditions10(0)", 10, 0, 10, 1},
        {"conditions of row 16's first two sub-rows only", "Conditions16(0)", 16, 0, 16, 1},
        {"row 16's third sub-row has its own empty cell", "Conditions16(2)", 16, 2, 16, 2},
        {"the row number of row 16 covers its three sub-rows", "RowNumber(16)", 16, 0, 16, 2},
        {"the name of row 14 covers its two sub-rows", "RowName(14)", 14, 0, 14, 1},
        {"the name of row 12 beside its sub-row labels", "RowName(12)", 12, 0, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Label& cell = Get<Label>(c.cell);
        // For "Conditions1(0)" the top must equal that of "Amount1(0)" and the bottom that of
        // "Amount5(0)". Exact equality catches a span that stops a line short as well as one that
        // runs too far.
        EXPECT_EQ(cell.Top(), Cell("Amount", c.firstRow, c.firstLine).Top());
        EXPECT_EQ(Bottom(cell), Bottom(Cell("Amount", c.lastRow, c.lastLine)));
    }
    EXPECT_EQ(Get<Label>("Conditions16(0)").Caption(), "ـ أن تكون الوفاة أو الإصابة بسبب العمل.");
    EXPECT_EQ(Get<Label>("Conditions16(2)").Caption(), "");
    // A line covered by a span gets no control at all, whereas an uncovered line without
    // conditions keeps an empty one, as "Conditions16(2)" does.
    EXPECT_EQ(form.Find("Conditions16(1)"), nullptr);
    EXPECT_EQ(form.Find("Conditions3(0)"), nullptr);
    // Row 12's sub-row labels stand beside the name, one to a line.
    const Label& name = Get<Label>("RowName(12)");
    for (int line = 0; line < 2; ++line) {
        const Label& sub = Cell("SubRow", 12, line);
        // The table reads from right to left, so the label's right edge meets the name's left
        // edge.
        EXPECT_EQ(sub.Left() + sub.Width(), name.Left());
        EXPECT_EQ(sub.Top(), Cell("Amount", 12, line).Top());
    }
    EXPECT_EQ(Cell("SubRow", 12, 0).Caption(), "للأيام العادية");
    EXPECT_EQ(Cell("SubRow", 12, 1).Caption(), "أيام العطل الرسمية");
}

TEST_F(Form4Test, TabsBringTheirPageToTheFront) {
    ExpectTabShown(0);
    struct Step {
        const char* click;
        int shown;
    };
    // Both the picture and the caption of a tab switch pages. The repeated clicks show that
    // choosing the tab already in front leaves it there instead of toggling.
    const Step steps[] = {
        {"tab_Image1(1)", 1}, {"tab_Image1(1)", 1}, {"tab_Label1(0)", 0},
        {"tab_Label1(0)", 0}, {"tab_Label1(1)", 1}, {"tab_Image1(0)", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        Control& tab = Get<Control>(s.click);
        // Click() is called directly, so this first makes sure that a user could reach the tab at
        // all.
        ASSERT_TRUE(app.AcceptsInput(tab));
        tab.Click();
        ExpectTabShown(s.shown);
    }
}

// Leaves the window from the second page in both ways, by the back button and by a close request.
// Each unloads it, and the next showing must not remember the page.
TEST_F(Form4Test, EveryOpeningStartsOnThePageOne) {
    Get<Control>("tab_Image1(1)").Click();
    Get<Control>("Image3").Click();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    form.Show(true);
    ExpectTabShown(0);
    Get<Control>("tab_Image1(1)").Click();
    EXPECT_TRUE(form.RequestClose());
    EXPECT_FALSE(form.Loaded());
    form.Show(true);
    ExpectTabShown(0);
}

TEST_F(Form4Test, HoverColoursTheTabCaptionsAndFramesTheBackButton) {
    Label& caption = Get<Label>("tab_Label1(1)");
    Picture& picture = Get<Picture>("tab_Image1(1)");
    caption.MouseMove();
    EXPECT_EQ(caption.ForeColor(), (Rgb{0, 0, 255}));
    EXPECT_EQ(caption.MouseCursor(), Cursor::Hand);
    // Leaving the caption keeps its colour.
    form.MouseMove();
    EXPECT_EQ(caption.ForeColor(), (Rgb{0, 0, 255}));
    // Only the tab's picture resets the caption to black; the window's own mouse movement, just
    // before, left it blue.
    picture.MouseMove();
    EXPECT_EQ(caption.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(picture.MouseCursor(), Cursor::Hand);
    EXPECT_EQ(Get<Label>("tab_Label1(0)").ForeColor(), (Rgb{0, 0, 0}));

    Shape& frame = Get<Shape>("Shape6");
    const Control& back = Get<Control>("Image3");
    EXPECT_FALSE(frame.Visible());
    Get<Control>("Image3").MouseMove();
    EXPECT_TRUE(frame.Visible());
    // The frame must match the button's rectangle exactly, so moving or resizing the button means
    // moving the frame with it.
    EXPECT_EQ(frame.Left(), back.Left());
    EXPECT_EQ(frame.Top(), back.Top());
    EXPECT_EQ(frame.Width(), back.Width());
    EXPECT_EQ(frame.Height(), back.Height());
    EXPECT_EQ(frame.BorderColor(), (Rgb{255, 255, 0}));
    // Unlike the caption colour, the frame does go away when the mouse moves over the window
    // itself.
    form.MouseMove();
    EXPECT_FALSE(frame.Visible());
}

TEST_F(Form4Test, ModalOverTheWindowBeneath) {
    Window beneath(app, "Form1");
    CommandButton button(beneath, "Command2");
    beneath.Show();
    // Shown again after the other window, so that the modal window is the one on top when input is
    // checked.
    form.Show(true);
    EXPECT_FALSE(app.AcceptsInput(button));
    EXPECT_TRUE(app.AcceptsInput(Get<Control>("tab_Image1(1)")));
    // The back button closes the window, which lifts the block on the one beneath.
    Get<Control>("Image3").Click();
    EXPECT_TRUE(app.AcceptsInput(button));
}

}  // namespace
}  // namespace zanbarud
