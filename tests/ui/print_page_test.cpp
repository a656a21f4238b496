#include "ui/print_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form1_test_fixture.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"

namespace zanbarud::testing {
namespace {

struct Columns {
    Application app;
    Window window{app, "Form1"};
    ListBox steps{window, "List3(0)"};
    ListBox basics{window, "List3(1)"};
    ListBox nets{window, "List3(2)"};

    void Add(const char* step, const char* basic, const char* net) {
        steps.AddItem(step);
        basics.AddItem(basic);
        nets.AddItem(net);
    }
};

TEST(LadderPage, TitleHeadingsAndOneLinePerRowInTheColumnsOrder) {
    Columns columns;
    columns.Add("01", "4390", "4594.90");
    columns.Add("02", "4655", "4836.05");
    const PrintedPage page =
        BuildLadderPage("موظف رسمي", "المرتبة السادسة", columns.steps, columns.basics, columns.nets);
    EXPECT_EQ(page.font, (PrintFont{"MS Sans Serif", 16, false, Rgb{0, 0, 0}}));
    const std::vector<PrintedText> expected = {
        {2, 1, 16, " سلم رواتب موظف رسمي (المرتبة السادسة)"},
        {2, 2, 14, "الدرجة"},
        {4, 2, 14, "الراتب"},
        {6, 2, 14, "الصافي"},
        {2, 3, 14, "01"},
        {4, 3, 14, "4390"},
        {6, 3, 14, "4594.90"},
        {2, 4, 14, "02"},
        {4, 4, 14, "4655"},
        {6, 4, 14, "4836.05"},
    };
    EXPECT_EQ(page.texts, expected);
}

TEST(LadderPage, AnEmptyLadderKeepsTheTitleAndHeadingsOnly) {
    Columns columns;
    const PrintedPage page = BuildLadderPage("", "", columns.steps, columns.basics, columns.nets);
    ASSERT_EQ(page.texts.size(), 4u);
    EXPECT_EQ(page.texts[0].text, " سلم رواتب  ()");
    EXPECT_EQ(page.texts[3].text, "الصافي");
}

TEST(LadderPage, AShortColumnPrintsEmptyTextsRatherThanReadingPastItsEnd) {
    Columns columns;
    columns.Add("01", "4390", "4594.90");
    columns.steps.AddItem("02");
    const PrintedPage page = BuildLadderPage("س", "ر", columns.steps, columns.basics, columns.nets);
    ASSERT_EQ(page.texts.size(), 4u + 2u * 3u);
    EXPECT_EQ(page.texts[7].text, "02");
    EXPECT_EQ(page.texts[8].text, "");
    EXPECT_EQ(page.texts[9].text, "");
}

TEST(PrintPage, SetsTheSizeOnlyWhereItChanges) {
    struct Case {
        std::vector<double> sizes;
        std::vector<FakePrinter::CallKind> calls;
    };
    using Kind = FakePrinter::CallKind;
    const Case cases[] = {
        {{}, {Kind::SetPage, Kind::SetFont, Kind::EndDocument}},
        {{16, 16}, {Kind::SetPage, Kind::SetFont, Kind::PrintText, Kind::PrintText, Kind::EndDocument}},
        {{16, 14, 16},
         {Kind::SetPage, Kind::SetFont, Kind::PrintText, Kind::SetFontSize, Kind::PrintText,
          Kind::SetFontSize, Kind::PrintText, Kind::EndDocument}},
    };
    for (const Case& c : cases) {
        PrintedPage page;
        page.font = PrintFont{"MS Sans Serif", 10, true, Rgb{1, 2, 3}};
        for (double size : c.sizes) page.texts.push_back({1, 2, size, "x"});
        FakePrinter printer;
        PrintPage(page, printer);
        std::vector<Kind> seen;
        for (const FakePrinter::Call& call : printer.Calls()) seen.push_back(call.kind);
        EXPECT_EQ(seen, c.calls) << c.sizes.size() << " texts";
        for (const FakePrinter::Call& text : printer.Texts()) {
            EXPECT_EQ(text.font.name, "MS Sans Serif");
            EXPECT_TRUE(text.font.bold);
            EXPECT_EQ(text.font.colour, (Rgb{1, 2, 3}));
        }
        const std::vector<FakePrinter::Call> texts = printer.Texts();
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].font.size, c.sizes[i]);
        EXPECT_EQ(printer.Documents(), 1);
    }
}

// A table longer than a sheet goes on over further sheets of 41 rows, each under the headings again; the
// printer is told of each new sheet, and no row is left out or printed below the sheet's foot.
TEST(TablePage, RowsBeyondASheetGoOnOverTheNextUnderTheHeadingsAgain) {
    struct Case {
        int rows;
        int sheets;
    };
    for (const Case c : {Case{0, 1}, Case{41, 1}, Case{42, 2}, Case{83, 3}}) {
        SCOPED_TRACE(c.rows);
        Application app;
        Window window{app, "Form6"};
        Label scale{window, "Label9(0)"};
        Label basic{window, "Label9(1)"};
        ListBox scales{window, "List3(0)"};
        ListBox basics{window, "List3(1)"};
        scale.SetCaption("السلم");
        basic.SetCaption("الأساسي");
        scales.Move(0, 0, 3000, 1000);
        basics.Move(0, 0, 1000, 1000);
        for (int i = 0; i < c.rows; ++i) {
            scales.AddItem("سلم " + std::to_string(i));
            basics.AddItem(std::to_string(5000 + i));
        }
        const PrintedPage page = BuildTablePage("نتائج", "البحث", {&scale, &basic}, {&scales, &basics});
        ASSERT_EQ(page.texts.size(), 1u + 2u * static_cast<std::size_t>(c.sheets + c.rows));
        EXPECT_EQ(page.texts.back().sheet, c.sheets - 1);
        std::vector<int> headings(static_cast<std::size_t>(c.sheets));
        int row = 0;
        for (std::size_t t = 1; t < page.texts.size(); ++t) {
            const PrintedText& text = page.texts[t];
            ASSERT_GE(text.sheet, 0);
            ASSERT_LT(text.sheet, c.sheets);
            EXPECT_LT(text.yCm, 27.0) << text.text;
            if (text.text == "السلم") {
                ++headings[static_cast<std::size_t>(text.sheet)];
            } else if (text.text.starts_with("سلم ")) {
                EXPECT_EQ(text.text, "سلم " + std::to_string(row));
                EXPECT_EQ(text.sheet, row / 41);
                EXPECT_DOUBLE_EQ(text.yCm, 2.6 + (row % 41) * 0.6);
                ++row;
            }
        }
        EXPECT_EQ(row, c.rows);
        EXPECT_EQ(headings, std::vector<int>(static_cast<std::size_t>(c.sheets), 1));

        FakePrinter printer;
        PrintPage(page, printer);
        EXPECT_EQ(printer.NewPages(), c.sheets - 1);
        EXPECT_EQ(printer.Texts().size(), page.texts.size());
        EXPECT_EQ(printer.Documents(), 1);
    }
}

class Form1LadderPageTest : public Form1Test {};

TEST_F(Form1LadderPageTest, IsThePagePrintScalePrintsAndAsksNothing) {
    Choose("Combo2", "المرتبة السادسة");
    Click("Check1");  // the allowance in the net column, as shown
    const PrintedPage page = form.LadderPage();
    EXPECT_TRUE(services.messages.Shown().empty());
    EXPECT_TRUE(services.printer.Calls().empty());

    services.messages.QueueAnswer(true);
    Click("Image5");
    EXPECT_EQ(page.subject, "السلم");
    EXPECT_EQ(services.printer.Subject(), "السلم");
    const std::vector<FakePrinter::Call> printed = services.printer.Texts();
    ASSERT_EQ(printed.size(), page.texts.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].text, page.texts[i].text);
        EXPECT_EQ(printed[i].xCm, page.texts[i].xCm);
        EXPECT_EQ(printed[i].yCm, page.texts[i].yCm);
        EXPECT_EQ(printed[i].font.size, page.texts[i].size);
    }
    EXPECT_EQ(page.texts[6].text, "5253.40");
}

}  // namespace
}  // namespace zanbarud::testing
