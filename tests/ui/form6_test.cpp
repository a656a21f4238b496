#include "ui/form6.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "typed_keys.hpp"
#include "ui/form1.hpp"
#include "ui/keyboard_shortcuts.hpp"
#include "ui/program.hpp"

namespace zanbarud {
namespace {

class Form6Test : public ::testing::Test {
  protected:
    void SetUp() override {
        program.Start();
        // The sixth rank of the civil servants, step 5, at 10%.
        Pick(program.MainWindow(), "Combo12", 1);
        Pick(program.MainWindow(), "Combo2", 5);
        Pick(program.MainWindow(), "List3(0)", 4);
    }

    Form6& Open() {
        EXPECT_TRUE(program.MainWindow().OpenWindow("Form6"));
        Form6* form = testing::ShownWindow<Form6>(app, "Form6");
        if (form == nullptr) throw std::runtime_error("Form6 did not open");
        return *form;
    }
    static Control& On(Window& window, std::string_view name) {
        Control* control = window.Find(name);
        if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
        return *control;
    }
    void Pick(Window& window, std::string_view list, int row) {
        Control& control = On(window, list);
        ASSERT_TRUE(app.AcceptsInput(control)) << list;
        static_cast<ListControl&>(control).ClickItem(row);
    }
    void Click(Window& window, std::string_view name) {
        Control& control = On(window, name);
        ASSERT_TRUE(app.AcceptsInput(control)) << name;
        control.Click();
    }
    static std::vector<std::string> Column(Window& window, std::string_view name) {
        auto& list = static_cast<ListControl&>(On(window, name));
        std::vector<std::string> entries;
        for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
        return entries;
    }

    FakeServices fakes{DateTime{2026, 12, 22, 12, 0, 0}};
    Application app;
    Program program{app, fakes.services};
};

TEST_F(Form6Test, OpensBesideTheMainWindowOnItsSelection) {
    Form6& form = Open();
    EXPECT_TRUE(program.MainWindow().Visible());
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(On(form, "Label1").DisplayText(), "يبدأ من: موظف رسمي - المرتبة السادسة - الدرجة 5");
    EXPECT_EQ(On(form, "Combo3").DisplayText(), "10%");
    // Ten years from step 5: steps 5 … 15, the last one reached in year 10.
    const std::vector<std::string> steps = Column(form, "List2(2)");
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.front(), "05");
    EXPECT_EQ(steps.back(), "15");
    EXPECT_EQ(Column(form, "List2(3)").front(), "5450");
    EXPECT_EQ(Column(form, "List2(3)").back(), "8100");
    EXPECT_EQ(Column(form, "List2(5)").back(), "8781");  // 7971 + 810
    EXPECT_EQ(On(form, "Label5").DisplayText(), "لا يستحق");
}

TEST_F(Form6Test, ServiceYearsBringThePensionAndPromotionsMoveTheRows) {
    Form6& form = Open();
    Pick(form, "Combo2", 24);  // 24 + 10 = 34 years: 34/40 of 8100
    EXPECT_EQ(On(form, "Label5").DisplayText(), "6885");

    Pick(form, "Combo4", 3);  // year 4
    Pick(form, "Combo5", 6);  // the seventh rank
    Click(form, "Command1");
    EXPECT_EQ(Column(form, "List1"), (std::vector<std::string>{"السنة 4: المرتبة السابعة"}));
    // Year 4: step 9 of the sixth rank (6510), then the seventh rank's first step not below it, step 5 (6470)
    // is below, step 6 (6785) is not.
    EXPECT_EQ(Column(form, "List2(1)")[4], "المرتبة السابعة");
    EXPECT_EQ(Column(form, "List2(2)")[4], "06");
    EXPECT_EQ(Column(form, "List2(3)")[4], "6785");

    Pick(form, "List1", 0);
    Click(form, "Command2");
    EXPECT_TRUE(Column(form, "List1").empty());
    EXPECT_EQ(Column(form, "List2(1)")[4], "المرتبة السادسة");
}

TEST_F(Form6Test, TheChartDrawsBothSeriesYearByYear) {
    Form6& form = Open();
    Pick(form, "Combo1", 19);  // 20 years
    int shown[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 40; ++i)
            shown[s] += On(form, IndexedName("LineSeries" + std::to_string(s), i)).Visible();
    }
    EXPECT_EQ(shown[0], 20);
    EXPECT_EQ(shown[1], 20);
    EXPECT_EQ(On(form, "LabelAxisTitle(0)").DisplayText(), "السنة");
    EXPECT_EQ(On(form, "LabelAxisTitle(1)").DisplayText(), "الراتب (ريال)");
    EXPECT_EQ(On(form, "LabelXTick(0)").DisplayText(), "0");
}

TEST_F(Form6Test, ChoosingAMatchSelectsItInTheMainWindow) {
    Form6& form = Open();
    Click(form, "Option1(1)");
    EXPECT_TRUE(On(form, "Frame2").Visible());
    EXPECT_FALSE(On(form, "Frame1").Visible());
    // The main window's basic salary is the search's starting amount.
    EXPECT_EQ(On(form, "Text1").DisplayText(), "5450");
    static_cast<TextBox&>(On(form, "Text1")).SetText("11930");
    ASSERT_EQ(Column(form, "List3(1)"), (std::vector<std::string>{"نقيب"}));
    EXPECT_EQ(On(form, "Label8").DisplayText(), "عدد النتائج: 1");
    Pick(form, "List3(3)", 0);
    Form1& main = program.MainWindow();
    EXPECT_EQ(main.SectorCode(), 3);
    EXPECT_EQ(main.ScaleCode(), 100);
    EXPECT_EQ(main.RankName(), "نقيب");
    EXPECT_EQ(main.StepIndex(), 7);
    EXPECT_EQ(main.DetailCell(1), "11930");
    EXPECT_EQ(static_cast<ListControl&>(On(form, "List3(0)")).ListIndex(), 0);

    // Back on the career page the projection starts from the step just chosen, in the new scale's ranks.
    Click(form, "Option1(0)");
    EXPECT_EQ(On(form, "Label1").DisplayText(), "يبدأ من: الضباط - نقيب - الدرجة 8");
    EXPECT_EQ(Column(form, "List2(3)").front(), "11930");
    EXPECT_EQ(On(form, "Combo5").DisplayText(), "رائد");
}

TEST_F(Form6Test, APlanIsKeptWithinItsScaleAndDroppedUnderAnother) {
    Form6& form = Open();
    Pick(form, "Combo4", 1);
    Click(form, "Command1");
    ASSERT_EQ(Column(form, "List1").size(), 1u);
    Pick(program.MainWindow(), "List3(0)", 2);  // another step of the same rank
    Click(form, "Option1(0)");
    EXPECT_EQ(Column(form, "List1").size(), 1u);
    EXPECT_EQ(Column(form, "List2(2)").front(), "03");
    Pick(program.MainWindow(), "Combo1", 1);  // another scale
    Click(form, "Option1(0)");
    EXPECT_TRUE(Column(form, "List1").empty());
}

// The window stands beside the main window, whose scale may change while the career page shows: whatever
// the page recomputes next, the plan of the old scale is dropped, never applied to the new scale's ranks by
// their codes (the health levels share the civil servants' codes 1 … 7), and the ranks offered are the new
// scale's.
TEST_F(Form6Test, APlanOfAnotherScaleIsDroppedByWhateverRecomputesThePage) {
    struct Case {
        const char* action;
        const char* control;
        int entry;  // -1: a click
    };
    const Case cases[] = {
        {"more years", "Combo1", 11},
        {"other service", "Combo2", 3},
        {"another rate", "Combo3", 0},
        {"a promotion added", "Command1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Pick(program.MainWindow(), "Combo3", 0);
        Pick(program.MainWindow(), "Combo2", 5);
        Form6& form = Open();
        Pick(form, "Combo4", 3);
        Pick(form, "Combo5", 6);  // the seventh rank in year 4
        Click(form, "Command1");
        ASSERT_EQ(Column(form, "List1"), (std::vector<std::string>{"السنة 4: المرتبة السابعة"}));
        Pick(program.MainWindow(), "Combo3", 2);  // the health sector: its first scale, the first level
        if (c.entry < 0) {
            Click(form, c.control);
        } else {
            Pick(form, c.control, c.entry);
        }
        EXPECT_TRUE(Column(form, "List1").empty());
        EXPECT_EQ(Column(form, "Combo5").front(), "المستوى الاول");
        const std::vector<std::string> ranks = Column(form, "List2(1)");
        ASSERT_FALSE(ranks.empty());
        EXPECT_EQ(ranks, std::vector<std::string>(ranks.size(), "المستوى الاول"));
        EXPECT_EQ(On(form, "Label6").DisplayText(), "");
        form.Unload();
    }
}

TEST_F(Form6Test, TheSearchFieldsTakeOnlyFigures) {
    Form6& form = Open();
    Click(form, "Option1(1)");
    testing::ExpectTypedKeys(form, fakes.beeper,
                             {
                                 {"Text1", {'5', 'a', '4', '5', '0'}, "5450", 1},
                                 // the Arabic keyboard's digits
                                 {"Text1", {0x0665, 0x0664, 0x0665, 0x0660}, "5450", 0},
                                 {"Text2", {'1', '-', '0', '.', '5'}, "10.5", 1},
                             },
                             [](TextBox& box) { box.SetText({}); });
}

TEST_F(Form6Test, FewerYearsDropThePromotionsBeyondThem) {
    Form6& form = Open();
    for (int yearEntry : {2, 7}) {  // years 3 and 8, to the seventh rank
        Pick(form, "Combo4", yearEntry);
        Click(form, "Command1");
    }
    ASSERT_EQ(Column(form, "List1").size(), 2u);
    Pick(form, "Combo1", 4);  // 5 years
    EXPECT_EQ(Column(form, "List1"), (std::vector<std::string>{"السنة 3: المرتبة السابعة"}));
    EXPECT_EQ(On(form, "Label6").DisplayText(), "");
    ASSERT_EQ(Column(form, "List2(2)").size(), 6u);
    EXPECT_EQ(Column(form, "List2(1)")[3], "المرتبة السابعة");
}

TEST_F(Form6Test, PrintsAndCopiesThePageInView) {
    Form6& form = Open();
    Click(form, "Command3");
    const std::vector<FakePrinter::Call> texts = fakes.printer.Texts();
    ASSERT_EQ(fakes.printer.Documents(), 1);
    // The title, six headings and 11 rows of six cells.
    ASSERT_EQ(texts.size(), 1u + 6 + 11 * 6);
    EXPECT_NE(texts.front().text.find("موظف رسمي"), std::string::npos);
    EXPECT_EQ(texts[1].text, "السنة");
    EXPECT_GT(texts[1].xCm, texts[2].xCm);  // right to left

    Click(form, "Command4");
    // Confirmed as every other copy is.
    ASSERT_EQ(fakes.messages.Shown().size(), 1u);
    EXPECT_EQ(fakes.messages.Shown().back().request.text, "تم النسخ");
    const std::string table = fakes.clipboard.Text();
    EXPECT_EQ(table.substr(0, table.find("\r\n")),
              "السنة\tالمرتبة\tالدرجة\tالأساسي\tالصافي\tمع غلاء المعيشة");
    EXPECT_NE(table.find("\r\n0\tالمرتبة السادسة\t05\t5450\t5559.5\t6104.5\r\n"), std::string::npos);

    Click(form, "Option1(1)");
    static_cast<TextBox&>(On(form, "Text1")).SetText("5450");
    Click(form, "Command4");
    EXPECT_EQ(fakes.clipboard.Text(),
              "السلم\tالمرتبة\tالدرجة\tالأساسي\r\nموظف رسمي\tالمرتبة السادسة\t05\t5450\r\n"
              " مساعد صحي ب\tالمستوى الرابع\t04\t5450\r\n");
}

// Each page tells the printer what it holds, which names it where the page is offered as a file.
TEST_F(Form6Test, EachPageNamesWhatItHoldsToThePrinter) {
    Form6& form = Open();
    struct Row {
        const char* tab;
        const char* subject;
    };
    for (const Row row : {Row{"Option1(1)", "نتائج البحث بالراتب"}, Row{"Option1(0)", "المسار الوظيفي"}}) {
        SCOPED_TRACE(row.tab);
        Click(form, row.tab);
        EXPECT_EQ(form.PageInView().subject, row.subject);
        Click(form, "Command3");
        EXPECT_EQ(fakes.printer.Subject(), row.subject);
    }
    EXPECT_EQ(fakes.printer.Documents(), 2);
}

TEST_F(Form6Test, ALongSearchPrintsOnAsManySheetsAsItNeeds) {
    Form6& form = Open();
    Click(form, "Option1(1)");
    static_cast<TextBox&>(On(form, "Text2")).SetText("1500");
    const std::vector<std::string> basics = Column(form, "List3(3)");
    ASSERT_GT(basics.size(), 100u);
    Click(form, "Command3");
    ASSERT_EQ(fakes.printer.Documents(), 1);
    const int sheets = 1 + fakes.printer.NewPages();
    const std::vector<FakePrinter::Call> texts = fakes.printer.Texts();
    // The title once, the headings on every sheet, each match once, and nothing below the sheet's foot.
    ASSERT_EQ(texts.size(), 1u + 4u * static_cast<std::size_t>(sheets) + 4u * basics.size());
    EXPECT_EQ(sheets, static_cast<int>((basics.size() + 40) / 41));
    int headings = 0;
    for (const FakePrinter::Call& text : texts) {
        EXPECT_LT(text.yCm, 28.0) << text.text;
        headings += text.text == "السلم";
    }
    EXPECT_EQ(headings, sheets);
    EXPECT_EQ(texts.back().text, basics.back());
}

TEST_F(Form6Test, TheMainWindowsShortcutOpensIt) {
    bool found = false;
    for (const WindowShortcut& shortcut : WindowShortcuts(program.MainWindow())) {
        if (shortcut.action != ShortcutAction::Open) continue;
        found = true;
        EXPECT_EQ(shortcut.control, "Form6");
        EXPECT_EQ(KeyCombinationText(shortcut.keys), "Ctrl+K");
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(program.MainWindow().OpenWindow("Form9"));
    EXPECT_EQ(testing::ShownWindow(app, "Form6"), nullptr);
}

}  // namespace
}  // namespace zanbarud
