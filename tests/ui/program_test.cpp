#include "ui/program.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "control_lookup.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"
#include "ui/form1.hpp"

namespace zanbarud {
namespace {

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { program.Start(); }

    Window* Open(std::string_view name) { return testing::ShownWindow(app, name); }
    Control& On(Window& window, std::string_view name) {
        Control* control = window.Find(name);
        if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
        return *control;
    }
    Control& Main(std::string_view name) { return On(program.MainWindow(), name); }
    // A user's click: refused where the user could not reach the control.
    bool UserClick(Control& control) {
        if (!app.AcceptsInput(control)) return false;
        control.Click();
        return true;
    }
    bool UserPick(Control& list, int row) {
        if (!app.AcceptsInput(list)) return false;
        static_cast<ListControl&>(list).ClickItem(row);
        return true;
    }
    // The teachers' scale ("كادر المدرسين", the first scale of the education sector), at a level and step.
    void ChooseTeacher(int level, int step) {
        ASSERT_TRUE(UserPick(Main("Combo3"), 1));
        ASSERT_TRUE(UserPick(Main("Combo1"), 0));
        ASSERT_EQ(program.MainWindow().ScaleCode(), 7);
        ASSERT_TRUE(UserPick(Main("Combo2"), level));
        ASSERT_TRUE(UserPick(Main("List3(0)"), step - 1));
    }

    FakeServices fakes;
    Application app;
    Program program{app, fakes.services};
};

TEST_F(ProgramTest, StartsWithTheMainWindowAlone) {
    Form1& main = program.MainWindow();
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(app.AcceptsInput(main));
    for (const char* other : {"Form2", "Form3", "Form4", "Form5"}) EXPECT_EQ(Open(other), nullptr) << other;
}

// Form2 and Form3 take the main window's place and give it back as it was left.
TEST_F(ProgramTest, AboutAndMiscellaneousScalesTakeTheMainWindowsPlace) {
    struct Case {
        const char* link;
        const char* window;
        const char* back;  // the control that closes it
        bool closeBoxCloses;
    };
    const Case cases[] = {
        {"Label30", "Form3", "Image3", true},
        {"Image4", "Form2", "Image3", false},
    };
    Form1& main = program.MainWindow();
    ASSERT_TRUE(UserPick(Main("Combo2"), 5));
    ASSERT_TRUE(UserPick(Main("List3(0)"), 4));
    const std::string rank(main.RankName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(UserClick(Main(c.link)));
        Window* window = Open(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(main.Visible());
        EXPECT_FALSE(app.AcceptsInput(Main("Combo2")));

        EXPECT_EQ(window->RequestClose(), c.closeBoxCloses);
        if (c.closeBoxCloses) {
            EXPECT_TRUE(main.Visible());
            ASSERT_TRUE(UserClick(Main(c.link)));
            window = Open(c.window);
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(main.Visible());
        }
        ASSERT_TRUE(UserClick(On(*window, c.back)));
        EXPECT_EQ(Open(c.window), nullptr);
        EXPECT_TRUE(main.Visible());
        EXPECT_TRUE(app.AcceptsInput(Main("Combo2")));
        EXPECT_EQ(main.RankName(), rank);
        EXPECT_EQ(main.StepIndex(), 4);
    }
}

TEST_F(ProgramTest, MiscellaneousScalesStartAfreshAtEachOpening) {
    ASSERT_TRUE(UserClick(Main("Label30")));
    Window* form3 = Open("Form3");
    ASSERT_NE(form3, nullptr);
    auto& basic = static_cast<TextBox&>(On(*form3, "TextHsab(5)"));
    basic.Click();
    basic.TypeKey('7');
    ASSERT_TRUE(UserPick(On(*form3, "listR1"), 3));
    ASSERT_TRUE(UserClick(On(*form3, "Image3")));

    ASSERT_TRUE(UserClick(Main("Label30")));
    form3 = Open("Form3");
    ASSERT_NE(form3, nullptr);
    EXPECT_EQ(On(*form3, "TextHsab(5)").DisplayText(), "0");
    EXPECT_EQ(static_cast<ListBox&>(On(*form3, "listR1")).ListIndex(), 0);
    EXPECT_EQ(On(*form3, "TextHsab(0)").DisplayText(), "3970");
}

TEST_F(ProgramTest, IncentivesAreModalOverTheMainWindow) {
    ASSERT_TRUE(UserClick(Main("Label31")));
    Window* form4 = Open("Form4");
    ASSERT_NE(form4, nullptr);
    EXPECT_TRUE(program.MainWindow().Visible());
    EXPECT_EQ(app.ModalWindow(), form4);
    EXPECT_FALSE(app.AcceptsInput(program.MainWindow()));
    EXPECT_FALSE(UserClick(Main("Label31")));
    ASSERT_TRUE(UserClick(On(*form4, "tab_Image1(1)")));
    ASSERT_TRUE(UserClick(On(*form4, "Image3")));
    EXPECT_TRUE(app.AcceptsInput(Main("Combo2")));

    // Reopened, by the link again, it starts on the first page; its close box closes it too.
    ASSERT_TRUE(UserClick(Main("Label31")));
    form4 = Open("Form4");
    ASSERT_NE(form4, nullptr);
    EXPECT_GT(On(*form4, "Picture1(0)").ZOrder(), On(*form4, "Picture1(1)").ZOrder());
    EXPECT_TRUE(form4->RequestClose());
    EXPECT_TRUE(app.AcceptsInput(Main("Combo2")));
}

TEST_F(ProgramTest, TeacherLevelMovesTheMainWindowToTheResultingStep) {
    ChooseTeacher(1, 5);
    Form1& main = program.MainWindow();
    ASSERT_EQ(main.LadderBasics()[4], "5910");
    ASSERT_TRUE(UserClick(Main("Command2")));
    Window* form5 = Open("Form5");
    ASSERT_NE(form5, nullptr);
    EXPECT_EQ(app.ModalWindow(), form5);
    EXPECT_FALSE(app.AcceptsInput(Main("Combo2")));
    EXPECT_TRUE(static_cast<OptionButton&>(On(*form5, "Option1(1)")).Value());

    ASSERT_TRUE(UserClick(On(*form5, "Command1")));
    EXPECT_EQ(Open("Form5"), nullptr);
    EXPECT_TRUE(app.AcceptsInput(Main("Combo2")));
    EXPECT_EQ(main.RankPosition(), 2);
    EXPECT_EQ(main.StepIndex(), 1);
    EXPECT_EQ(main.DetailCell(1), "5930");
    ASSERT_EQ(fakes.messages.Shown().size(), 1u);
    EXPECT_EQ(fakes.messages.Shown()[0].request.text,
              "المستوى الثاني ، الدرجة : 5\r\nبعد تحسين المستوى ينتقل إلى \r\nالمستوى الثالث ، الدرجة : 2");
}

TEST_F(ProgramTest, TeacherLevelToALowerLevelEndsOnItsHighestStep) {
    ChooseTeacher(3, 24);
    ASSERT_TRUE(UserClick(Main("Command2")));
    Window* form5 = Open("Form5");
    ASSERT_NE(form5, nullptr);
    ASSERT_TRUE(UserClick(On(*form5, "Option1(0)")));
    ASSERT_TRUE(UserClick(On(*form5, "Command1")));
    Form1& main = program.MainWindow();
    EXPECT_EQ(main.RankPosition(), 1);
    EXPECT_EQ(main.StepIndex(), static_cast<int>(main.LadderBasics().size()) - 1);
    EXPECT_EQ(main.DetailCell(1), "12565");
    ASSERT_EQ(fakes.messages.Shown().size(), 1u);
    EXPECT_NE(fakes.messages.Shown()[0].request.text.find("المستوى الثاني ، الدرجة : 25"), std::string::npos);
}

TEST_F(ProgramTest, TeacherLevelCancelledChangesNothing) {
    ChooseTeacher(2, 7);
    ASSERT_TRUE(UserClick(Main("Command2")));
    Window* form5 = Open("Form5");
    ASSERT_NE(form5, nullptr);
    ASSERT_TRUE(UserClick(On(*form5, "Option1(3)")));
    ASSERT_TRUE(UserClick(On(*form5, "Command2")));
    Form1& main = program.MainWindow();
    EXPECT_EQ(main.RankPosition(), 2);
    EXPECT_EQ(main.StepIndex(), 6);
    EXPECT_TRUE(fakes.messages.Shown().empty());
    EXPECT_TRUE(app.AcceptsInput(Main("Combo2")));

    // The next opening preselects from the level as it now stands.
    ASSERT_TRUE(UserClick(Main("Command2")));
    form5 = Open("Form5");
    ASSERT_NE(form5, nullptr);
    EXPECT_TRUE(static_cast<OptionButton&>(On(*form5, "Option1(2)")).Value());
    EXPECT_FALSE(static_cast<OptionButton&>(On(*form5, "Option1(3)")).Value());
}

}  // namespace
}  // namespace zanbarud
