#include "ui/tab_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/controls.hpp"

namespace zanbarud {
namespace {

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
    std::vector<std::string> names;
    for (const Control* control : controls) names.push_back(control->Name());
    return names;
}

// Every control takes the focus but the containers.
TabOrderFilter AllButFrames() {
    return {[](const Control&) { return true; },
            [](const Control& c) { return c.Kind() != ControlKind::Frame; }};
}

TEST(TabOrderTest, RowsTopDownEachRightToLeftWithAContainersControlsTogether) {
    Application app;
    Window form{app, "Form1"};
    // The bottom row is made first, and the frame's controls in between: the order is the layout's, not
    // the making's.
    CommandButton low{form, "Low"};
    low.Move(500, 3000, 1000, 300);
    Frame frame{form, "Frame1"};
    frame.Move(0, 1000, 3000, 1500);
    TextBox inLeft{form, "InLeft", &frame};
    inLeft.Move(100, 200, 800, 300);
    TextBox inRight{form, "InRight", &frame};
    inRight.Move(1500, 200, 800, 300);
    TextBox inBelow{form, "InBelow", &frame};
    inBelow.Move(100, 900, 800, 300);
    CommandButton left{form, "Left"};
    left.Move(0, 0, 1000, 300);
    CommandButton right{form, "Right"};
    right.Move(2000, 0, 1000, 300);

    EXPECT_EQ(Names(TabOrder(form, AllButFrames())),
              (std::vector<std::string>{"Right", "Left", "InRight", "InLeft", "InBelow", "Low"}));
}

TEST(TabOrderTest, ColumnsRightToLeftWhereNoGapRunsAcross) {
    Application app;
    Window form{app, "Form1"};
    // A tall list on the left beside two fields on the right: no row runs across both sides.
    ListBox tall{form, "Tall"};
    tall.Move(0, 0, 1000, 3000);
    TextBox lower{form, "Lower"};
    lower.Move(2000, 1500, 1000, 300);
    TextBox upper{form, "Upper"};
    upper.Move(2000, 0, 1000, 300);

    EXPECT_EQ(Names(TabOrder(form, AllButFrames())), (std::vector<std::string>{"Upper", "Lower", "Tall"}));
}

TEST(TabOrderTest, ControlsOverlappingBothWaysAreReadByTheirTopsThenRightToLeft) {
    Application app;
    Window form{app, "Form1"};
    // Three pictures stacked on one another, as the drawer's tabs are: no gap runs across or down.
    Picture lowered{form, "Lowered"};
    lowered.Move(500, 400, 2000, 1000);
    Picture left{form, "Left"};
    left.Move(0, 0, 2000, 1000);
    Picture right{form, "Right"};
    right.Move(1000, 0, 2000, 1000);

    EXPECT_EQ(Names(TabOrder(form, AllButFrames())), (std::vector<std::string>{"Right", "Left", "Lowered"}));
}

TEST(TabOrderTest, HiddenOrAbsentControlsAndAllTheyHoldAreLeftOut) {
    Application app;
    Window form{app, "Form1"};
    Frame shown{form, "Shown"};
    shown.Move(0, 0, 3000, 1000);
    TextBox kept{form, "Kept", &shown};
    kept.Move(0, 0, 500, 300);
    TextBox hidden{form, "Hidden", &shown};
    hidden.Move(1000, 0, 500, 300);
    hidden.SetVisible(false);
    Frame hiddenFrame{form, "HiddenFrame"};
    hiddenFrame.Move(0, 2000, 3000, 1000);
    hiddenFrame.SetVisible(false);
    TextBox inHiddenFrame{form, "InHiddenFrame", &hiddenFrame};
    Frame going{form, "Going"};
    going.Move(0, 4000, 3000, 1000);
    TextBox inGoing{form, "InGoing", &going};
    CommandButton notFocusable{form, "NotFocusable"};
    notFocusable.Move(0, 6000, 500, 300);

    TabOrderFilter filter;
    filter.present = [](const Control& c) { return c.Name() != "Going"; };
    filter.focusable = [](const Control& c) { return c.Kind() == ControlKind::TextBox; };
    EXPECT_EQ(Names(TabOrder(form, filter)), (std::vector<std::string>{"Kept"}));
}

TEST(FirstFocusTest, TheFirstReachableListOrFieldElseTheFirstReachableControl) {
    Application app;
    Window form{app, "Form1"};
    CommandButton button{form, "Button"};
    Label link{form, "Link"};
    TextBox field{form, "Field"};
    const std::vector<const Control*> order = {&button, &link, &field};

    EXPECT_EQ(FirstFocus(order, [](const Control&) { return true; }), &field);
    EXPECT_EQ(FirstFocus(order, [](const Control& c) { return c.Name() != "Field"; }), &button);
    EXPECT_EQ(FirstFocus(order, [](const Control& c) { return c.Name() == "Link"; }), &link);
    EXPECT_EQ(FirstFocus(order, [](const Control&) { return false; }), nullptr);
}

}  // namespace
}  // namespace zanbarud
