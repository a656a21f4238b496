/*
 * Checks what the main form's icons and links do when pressed. Recording fakes stand in for the
 * other windows and the shell, so a click is judged by the calls it leaves behind and nothing real
 * is opened. Further tests cover the hover frame, the pictures with their tooltips, and a disabled
 * button.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"
#include "notes/build_settings.hpp"

namespace zanbarud::testing {
namespace {

struct ActionCase {
    const char* control;
    std::vector<std::string> windowsAsked;
    int calculatorStarts;
    std::vector<std::string> addressesOpened;
    // GoogleTest finds this function by the argument's type and uses it to show the parameter by
    // its control name in messages.
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.control; }
};

class Form1ActionTest : public Form1Test, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Form1ActionTest, IconOrLinkReachesItsWindowOrTheShell) {
    const ActionCase& c = GetParam();
    auto& target = Get<Control>(c.control);
    target.MouseMove();
    Click(c.control);
    // All the records are compared in full, so an action that also reaches a second target fails,
    // as does one that asks twice.
    EXPECT_EQ(windows.calls, c.windowsAsked);
    EXPECT_EQ(services.shell.CalculatorStarts(), c.calculatorStarts);
    EXPECT_EQ(services.shell.Opened(), c.addressesOpened);
    EXPECT_FALSE(app.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Actions, Form1ActionTest,
                         ::testing::Values(ActionCase{"Image4", {"about"}, 0, {}},
                                           ActionCase{"Image6", {}, 1, {}},
                                           ActionCase{"Image7", {}, 0, {std::string(LatestVersionAddress)}},
                                           ActionCase{"Label30", {"misc"}, 0, {}},
                                           ActionCase{"Label31", {"incentives"}, 0, {}}));

TEST_F(Form1Test, PictureButtonsHideTheirHoverFrameBeforeActing) {
    // The icons share one hover frame, so each pass must leave it hidden for the next.
    auto& shape6 = Get<Shape>("Shape6");
    for (const char* icon : {"Image4", "Image6", "Image7"}) {
        Get<Picture>(icon).MouseMove();
        // Stops here if hovering did not show the frame; otherwise the check after the click would
        // pass without proving anything.
        ASSERT_TRUE(shape6.Visible()) << icon;
        Click(icon);
        EXPECT_FALSE(shape6.Visible()) << icon;
    }
}

TEST_F(Form1Test, IconsCarryTheirPicturesAndTooltips) {
    struct Icon {
        const char* name;
        const char* image;
        const char* toolTip;
    };
    for (const Icon& icon : {Icon{"Image3", "exit", "إنهاء"}, Icon{"Image5", "print", "طباعة"},
                             Icon{"Image6", "calculator", "الحاسبة"}, Icon{"Image4", "about", "حول"},
                             Icon{"Image7", "latest_version", "آخر إصدار من البرنامج "}}) {
        auto& picture = Get<Picture>(icon.name);
        EXPECT_EQ(picture.Image(), icon.image) << icon.name;
        EXPECT_EQ(picture.ToolTip(), icon.toolTip) << icon.name;
        EXPECT_EQ(picture.Width(), 450) << icon.name;
        EXPECT_EQ(picture.Height(), 450) << icon.name;
    }
    EXPECT_EQ(Get<Picture>("Image2(1)").Image(), "drawer_open_tab");
    EXPECT_EQ(Get<Picture>("Image2(0)").Image(), "drawer_close_tab");
}

TEST_F(Form1Test, TeacherButtonIsOutOfReachWhileDisabled) {
    ASSERT_FALSE(Get<CommandButton>("Command2").Enabled());
    // Asks the application whether input can reach the button, rather than clicking it through the
    // fixture.
    EXPECT_FALSE(app.AcceptsInput(Get<CommandButton>("Command2")));
    EXPECT_TRUE(windows.calls.empty());
}

}  // namespace
}  // namespace zanbarud::testing
