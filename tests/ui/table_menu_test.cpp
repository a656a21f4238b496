#include "ui/table_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "ui/form1.hpp"
#include "ui/form6.hpp"
#include "ui/program.hpp"

namespace zanbarud {
namespace {

class TableMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program.Start();
        ASSERT_TRUE(program.MainWindow().OpenWindow("Form6"));
        career = testing::ShownWindow<Form6>(app, "Form6");
        ASSERT_NE(career, nullptr);
    }

    // The menu as it is shown: its texts in order, a separator as an empty entry.
    static std::vector<std::string> Shown(const Control& control) {
        std::vector<std::string> shown;
        for (const TableMenuItem& item : TableMenu(control)) {
            if (item.separatorBefore) shown.emplace_back();
            shown.emplace_back(item.text);
        }
        return shown;
    }

    FakeServices fakes{DateTime{2026, 12, 22, 12, 0, 0}};
    Application app;
    Program program{app, fakes.services};
    Form6* career = nullptr;
};

TEST_F(TableMenuTest, TheTablesTakeTheirMenuAndNothingElseDoes) {
    const std::vector<std::string> ladder = {"معاينة قبل الطباعة", "حفظ كملف PDF", "نسخ السلم", "",
                                             "المسار الوظيفي والبحث بالراتب"};
    const std::vector<std::string> careerTable = {"معاينة قبل الطباعة", "حفظ كملف PDF", "نسخ الجدول"};
    struct Case {
        Window* window;
        std::string_view control;
        std::vector<std::string> menu;
    };
    const Case cases[] = {
        {&program.MainWindow(), "List3(0)", ladder},
        {&program.MainWindow(), "List3(1)", ladder},
        {&program.MainWindow(), "List3(2)", ladder},
        {career, "List2(0)", careerTable},
        {career, "List2(5)", careerTable},
        {career, "List3(0)", careerTable},
        {career, "List3(3)", careerTable},
        {career, "List1", {}},
        {career, "Combo1", {}},
        {&program.MainWindow(), "Combo2", {}},
    };
    for (const Case& c : cases) {
        const Control* control = c.window->Find(c.control);
        ASSERT_NE(control, nullptr) << c.window->Name() << "." << c.control;
        EXPECT_EQ(Shown(*control), c.menu) << c.window->Name() << "." << c.control;
    }
}

// The tables are the ones their window declares, whatever another list on it is named.
TEST_F(TableMenuTest, AListOutsideTheWindowsTablesTakesNoMenu) {
    struct Case {
        Window* window;
        const char* name;
    };
    const Case cases[] = {
        {&program.MainWindow(), "List3(1)"},
        {career, "List2(0)"},
        {career, "List2(6)"},
        {career, "List3(4)"},
    };
    for (const Case& c : cases) {
        const ListBox& stray = c.window->Make<ListBox>(c.name);
        EXPECT_TRUE(TableMenu(stray).empty()) << c.window->Name() << "." << c.name;
    }
}

TEST_F(TableMenuTest, TheCommandsWorkOnTheTablesOwnWindow) {
    Form1& main = program.MainWindow();
    Control& ladder = *main.Find("List3(1)");
    EXPECT_EQ(TableMenuPage(ladder).texts, main.LadderPage().texts);
    RunTableCommand(ladder, TableCommand::Copy);
    EXPECT_EQ(fakes.clipboard.Text(), main.LadderTable());

    Control& rows = *career->Find("List2(3)");
    EXPECT_EQ(TableMenuPage(rows).texts, career->PageInView().texts);
    RunTableCommand(rows, TableCommand::Copy);
    EXPECT_EQ(fakes.clipboard.Text(), career->TableInView());

    career->Unload();
    ASSERT_EQ(testing::ShownWindow(app, "Form6"), nullptr);
    RunTableCommand(ladder, TableCommand::OpenCareer);
    EXPECT_NE(testing::ShownWindow(app, "Form6"), nullptr);
}

}  // namespace
}  // namespace zanbarud
