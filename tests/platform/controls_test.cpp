/*
 * Exercises the platform controls by installing handlers that count or record, driving a control,
 * and comparing the record with the state read back. Two kinds of calls are told apart throughout:
 * setters used by code raise an event at most when a value really changes, while the calls
 * standing for a user, such as ClickItem, UserScrolled and Click, raise one even when the value
 * stays the same. Rules shared by several controls or inputs are written as tables of cases fed to
 * parameterised tests. GoogleTest builds a new fixture for every test, so no application, form or
 * control state carries over.
 */
#include "platform/controls.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud {
namespace {

// The form is constructed from the application, so app must stay declared first: members are built
// in declaration order and destroyed in reverse, which keeps the application alive for as long as
// the form.
class ControlsTest : public ::testing::Test {
  protected:
    Application app;
    Window form{app, "Form1"};
};

// Writing a text raises Change only when it differs, for labels, text boxes and editable drop-downs alike.
struct ChangeCase {
    const char* name;
    // Must hold at least one text, because the label and text box tests compare the final state
    // with writes.back(), which is undefined on an empty vector.
    std::vector<std::string> writes;  // from an empty text
    int expectedChanges;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ChangeCase. It makes a failing row print its name instead of a dump of bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeOnlyOnDifferentText : public ControlsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeOnlyOnDifferentText, Label) {
    Label label(form, "Label2(7)");
    int changes = 0;
    // The handler is installed before the first write, so the count covers the step from the empty
    // starting text as well.
    label.OnChange = [&] { ++changes; };
    for (const std::string& text : GetParam().writes) label.SetCaption(text);
    EXPECT_EQ(changes, GetParam().expectedChanges);
    EXPECT_EQ(label.Caption(), GetParam().writes.back());
}

TEST_P(ChangeOnlyOnDifferentText, TextBox) {
    TextBox box(form, "Text8");
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    for (const std::string& text : GetParam().writes) box.SetText(text);
    EXPECT_EQ(changes, GetParam().expectedChanges);
    EXPECT_EQ(box.Text(), GetParam().writes.back());
}

TEST_P(ChangeOnlyOnDifferentText, EditableComboBox) {
    ComboBox combo(form, "Combo1");
    // The style has to be set before any write: in the style a new combo box starts with, SetText
    // is ignored, as DropDownListTakesNoTypedText shows, and the rows that expect a change would
    // count 0.
    combo.SetStyle(ComboStyle::DropDownCombo);
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    for (const std::string& text : GetParam().writes) combo.SetText(text);
    EXPECT_EQ(changes, GetParam().expectedChanges);
}

// Each write is compared with the current text only, not with earlier ones: "1", "2", "1" goes
// from empty through three differing texts and counts 3, while "5450" twice counts 1. The
// comparison is on the exact text, so "12" and "12 " differ. The names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ChangeOnlyOnDifferentText,
                         ::testing::Values(ChangeCase{"EmptyToEmpty", {""}, 0},
                                           ChangeCase{"SameFigureTwice", {"5450", "5450"}, 1},
                                           ChangeCase{"FigureThenAnother", {"5450", "5559.5"}, 2},
                                           ChangeCase{"BackAndForth", {"1", "2", "1"}, 3},
                                           ChangeCase{"ArabicSame", {"تم النسخ", "تم النسخ"}, 1},
                                           ChangeCase{"TrailingBlankDiffers", {"12", "12 "}, 2},
                                           ChangeCase{"ClearedAfterFigure", {"12", ""}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ChangeHandlerSeesNewTextAndCanEndItsOwnChain) {
    // A handler writing the same text back must not recurse: the write changes nothing.
    Label label(form, "Label5");
    int changes = 0;
    label.OnChange = [&] {
        ++changes;
        label.SetCaption(label.Caption());
    };
    // The outer write goes from empty to "42" and raises Change once; the write inside the handler
    // finds the text equal, so the count stays at 1. If equal writes raised Change too, the
    // handler would call itself without end.
    label.SetCaption("42");
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, TagIsKeptApartFromCaption) {
    Label label(form, "Label3(4)");
    int changes = 0;
    label.OnChange = [&] { ++changes; };
    // The tag is written first and the caption starts with the same figure, so a control that
    // stored both in one place would fail on the Tag or the DisplayText check.
    label.SetTag("240");
    label.SetCaption("240 ريال");
    EXPECT_EQ(label.Tag(), "240");
    EXPECT_EQ(label.DisplayText(), "240 ريال");
    EXPECT_EQ(changes, 1);  // the tag raises nothing
}

// List selection: from code a Click only on a change; a user's click always.
struct ListCase {
    const char* name;
    std::vector<int> codeSelections;  // SetListIndex calls, in order, on a list of three entries
    std::vector<int> userClicks;      // ClickItem calls afterwards
    int expectedClicks;
    // -1 stands for no selection. The combo box test also passes this value to List, which gives
    // an empty text for -1.
    int expectedIndex;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListClickRule : public ControlsTest, public ::testing::WithParamInterface<ListCase> {};

// A template lets one body drive both ListBox and ComboBox; it needs nothing from them but the
// member names used here. All code selections run before the user clicks, so a row can't
// interleave the two.
template <class List>
void RunListCase(List& list, const ListCase& c) {
    list.AddItem("01", 1);
    list.AddItem("02", 2);
    list.AddItem("03", 3);
    int clicks = 0;
    // Installed after the entries are added, so the count covers selections alone. The handler
    // refers to a local variable and must not run once this function has returned; the callers
    // only read from the list afterwards.
    list.OnClick = [&] { ++clicks; };
    for (int i : c.codeSelections) list.SetListIndex(i);
    for (int i : c.userClicks) list.ClickItem(i);
    EXPECT_EQ(clicks, c.expectedClicks);
    EXPECT_EQ(list.ListIndex(), c.expectedIndex);
}

TEST_P(ListClickRule, ListBox) {
    ListBox list(form, "List1");
    RunListCase(list, GetParam());
}

TEST_P(ListClickRule, ComboBox) {
    ComboBox combo(form, "Combo2");
    RunListCase(combo, GetParam());
    // Selecting an entry also sets the combo box's text to it. With an expected index of -1 both
    // sides are empty.
    EXPECT_EQ(combo.Text(), combo.List(GetParam().expectedIndex));
}

// With three entries the positions 0 to 2 and -1 are accepted, and other values leave the
// selection alone without a click. {1, -1} counts 2, since dropping the selection is a change too.
// Code selecting 1 and the user then clicking 1 twice gives 1 + 2 = 3 clicks, as a user's click
// doesn't need to move anything.
INSTANTIATE_TEST_SUITE_P(Rows, ListClickRule,
                         ::testing::Values(ListCase{"FirstSelection", {0}, {}, 1, 0},
                                           ListCase{"SamePositionAgain", {1, 1}, {}, 1, 1},
                                           ListCase{"TwoPositions", {0, 2}, {}, 2, 2},
                                           ListCase{"BackToNone", {1, -1}, {}, 2, -1},
                                           ListCase{"NoneWhenNoneSelected", {-1}, {}, 0, -1},
                                           ListCase{"OutOfRangeIgnored", {3, -2, 99}, {}, 0, -1},
                                           ListCase{"OutOfRangeKeepsSelection", {1, 3}, {}, 1, 1},
                                           ListCase{"UserClickOnSelectedStillClicks", {1}, {1, 1}, 3, 1},
                                           ListCase{"UserClickMovesSelection", {}, {0, 2}, 2, 2},
                                           ListCase{"UserClickOutsideIgnored", {}, {5}, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ClickHandlerReadsTheNewSelectionAndItsData) {
    ListBox list(form, "List1");
    list.AddItem("أ", 11);
    list.AddItem("ب", 22);
    std::vector<int> seen;
    // Looks the data up through ListIndex at the time of the click, so it proves that the
    // selection moves before Click is raised. SetListIndex(1) records 22 and ClickItem(0) records
    // 11; a handler run too early would still find -1 on its first call.
    list.OnClick = [&] { seen.push_back(list.ItemData(list.ListIndex())); };
    list.SetListIndex(1);
    list.ClickItem(0);
    EXPECT_EQ(seen, (std::vector<int>{22, 11}));
    EXPECT_EQ(list.DisplayText(), "أ");
}

TEST_F(ControlsTest, ListEntriesKeepTextAndItemDataAndReadEmptyOutside) {
    ComboBox combo(form, "Combo3");
    combo.AddItem("عام", 1);
    combo.AddItem("التعليم", 2);
    combo.AddItem("بلا رمز");
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(1), "التعليم");
    EXPECT_EQ(combo.ItemData(1), 2);
    // An entry added without a number carries item data 0, the same value that is read for a
    // position outside the list, so 0 alone doesn't tell whether an entry exists.
    EXPECT_EQ(combo.ItemData(2), 0);
    EXPECT_EQ(combo.List(3), "");
    EXPECT_EQ(combo.List(-1), "");
    EXPECT_EQ(combo.ItemData(-1), 0);
    combo.SetItemData(2, -70000);
    EXPECT_EQ(combo.ItemData(2), -70000);
}

TEST_F(ControlsTest, RemoveAllEmptiesSelectsNothingAndRaisesNoClick) {
    ComboBox combo(form, "Combo5");
    for (int i = 1; i <= 24; ++i) combo.AddItem(std::to_string(i));
    combo.SetListIndex(4);
    // Counting starts after entry 4 is selected, so that selection's own click is left out and a
    // click raised by RemoveAll would show up as 1.
    int clicks = 0;
    combo.OnClick = [&] { ++clicks; };
    combo.RemoveAll();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    // A refill after clearing reads fresh entries, not the old ones.
    combo.AddItem("10", 7);
    EXPECT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), "10");
    EXPECT_EQ(combo.ItemData(0), 7);
    EXPECT_EQ(combo.List(1), "");
    // Selecting the same position as before the clear is a change again.
    combo.SetListIndex(0);
    // RemoveAll left the index at -1, so choosing position 0 is a real change and raises the first
    // click counted.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, RemoveItemShiftsTheSelectionOrDropsIt) {
    ListBox list(form, "List2");
    for (const char* t : {"a", "b", "c", "d"}) list.AddItem(t);
    // Selects "c". Removing "a" in front of it moves the index from 2 to 1 so that it still points
    // at "c"; removing position 1 then takes the selected entry itself, and the index becomes -1
    // rather than passing to the neighbour "d".
    list.SetListIndex(2);
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.DisplayText(), "c");
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "b");
    EXPECT_EQ(list.List(1), "d");
    list.AddItem("e");
    // The next entry goes to the position after the two that remain, so indexes stay without gaps
    // after removals.
    EXPECT_EQ(list.List(2), "e");
}

TEST_F(ControlsTest, ComboEntryTextIsNotAChangeOfTheEditableText) {
    ComboBox combo(form, "Combo4");
    combo.SetStyle(ComboStyle::DropDownCombo);
    combo.AddItem("1");
    combo.AddItem("2");
    int changes = 0;
    int clicks = 0;
    combo.OnChange = [&] { ++changes; };
    combo.OnClick = [&] {
        ++clicks;
        EXPECT_EQ(combo.Text(), "2");  // the text is already the entry's when Click runs
    };
    // Picking an entry replaces the text with "2" but raises Click alone. Code that has to react
    // to both ways of altering the text needs both handlers.
    combo.ClickItem(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    combo.SetText("17");
    EXPECT_EQ(changes, 1);
    // Writing "17" leaves the index on entry 1, whose text is "2". In this style ListIndex and
    // Text can therefore disagree, and one can't be worked out from the other.
    EXPECT_EQ(combo.ListIndex(), 1);
}

TEST_F(ControlsTest, DropDownListTakesNoTypedText) {
    ComboBox combo(form, "Combo12");
    combo.AddItem("5%");
    // The write is dropped without an error, so the text stays empty until an entry is selected.
    combo.SetText("zz");
    EXPECT_EQ(combo.Text(), "");
    combo.SetListIndex(0);
    EXPECT_EQ(combo.Text(), "5%");
}

TEST_F(ControlsTest, TopIndexStaysInsideTheList) {
    ListBox list(form, "List3(0)");
    for (int i = 0; i < 15; ++i) list.AddItem(std::to_string(i));
    list.SetTopIndex(7);
    EXPECT_EQ(list.TopIndex(), 7);
    // Fifteen entries have positions 0 to 14, so 15 is just outside. It is ignored, not clamped to
    // 14, and the earlier value 7 stays.
    list.SetTopIndex(15);
    EXPECT_EQ(list.TopIndex(), 7);
    list.RemoveAll();
    EXPECT_EQ(list.TopIndex(), 0);
}

// Scrolling: a user's scroll of a list always raises Scroll, with TopIndex already moved; the code's own
// SetTopIndex never does, so lists that follow each other's scrolling do not call each other back.
struct ScrollCase {
    const char* name;
    std::vector<int> codeTops;  // SetTopIndex calls, in order, on a list of fifteen entries
    std::vector<int> userTops;  // UserScrolled calls afterwards
    // Holds one value for each Scroll raised, so its length also checks how many there were.
    std::vector<int> seenTops;  // TopIndex as each Scroll handler saw it
    int expectedTop;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ListScrollRule : public ControlsTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ListScrollRule, ListBox) {
    const ScrollCase& c = GetParam();
    ListBox list(form, "List3(0)");
    for (int i = 0; i < 15; ++i) list.AddItem(std::to_string(i));
    std::vector<int> seen;
    list.OnScroll = [&] { seen.push_back(list.TopIndex()); };
    for (int top : c.codeTops) list.SetTopIndex(top);
    for (int top : c.userTops) list.UserScrolled(top);
    EXPECT_EQ(seen, c.seenTops);
    EXPECT_EQ(list.TopIndex(), c.expectedTop);
}

// Code moving the top to 7 and then 3 records nothing, yet the list ends at 3. A user's scroll to
// 5 when the top is already 5 still records 5. Positions 15, -1 and 99 lie outside the fifteen
// entries, so they neither move the top nor raise Scroll.
INSTANTIATE_TEST_SUITE_P(Rows, ListScrollRule,
                         ::testing::Values(ScrollCase{"CodeScrollRaisesNothing", {7, 3}, {}, {}, 3},
                                           ScrollCase{"UserScrollRaisesWithTheNewTop", {}, {7, 2}, {7, 2}, 2},
                                           ScrollCase{"UserScrollToTheSameTopStillRaises", {5}, {5}, {5}, 5},
                                           ScrollCase{"UserScrollBackToTheTop", {}, {9, 0}, {9, 0}, 0},
                                           ScrollCase{"OutsideTheListIgnored", {4}, {15, -1, 99}, {}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, UserScrollTellsTheObserverBeforeItsHandlerRuns) {
    ListBox list(form, "List3(1)");
    for (int i = 0; i < 15; ++i) list.AddItem(std::to_string(i));
    std::vector<std::string> events;
    // The observer is told of every kind of property, so it filters for TopIndex. It reads the
    // position back from the list, which shows that the new top is stored before the observer is
    // called.
    list.SetObserver([&](Control&, Property property) {
        if (property == Property::TopIndex) events.push_back("top " + std::to_string(list.TopIndex()));
    });
    // Busy is true here because the handler runs as a handler of the application that the form
    // belongs to. The string recorded keeps this check and the order of the two calls in one
    // comparison.
    list.OnScroll = [&] { events.emplace_back(app.Busy() ? "scroll in a handler" : "scroll outside"); };
    list.UserScrolled(6);
    EXPECT_EQ(events, (std::vector<std::string>{"top 6", "scroll in a handler"}));
}

// Option groups: at most one pressed; a press raises Click with the button's index.
TEST_F(ControlsTest, OptionGroupKeepsOnePressedAndReportsTheIndex) {
    OptionGroup group;
    std::vector<OptionButton*> buttons;
    for (int i = 0; i < 8; ++i)
        buttons.push_back(&form.Make<OptionButton>(IndexedName("Option1", i), &group, i));
    std::vector<int> clicked;
    group.OnClick = [&](int index) { clicked.push_back(index); };

    struct Step {
        const char* what;
        bool byUser;
        int index;
        std::vector<int> expectedClicks;  // cumulative
    };
    const Step steps[] = {
        {"user presses 5", true, 5, {5}},
        {"user presses 5 again: still a click", true, 5, {5, 5}},
        {"code presses 3: a click, 5 released", false, 3, {5, 5, 3}},
        {"code presses 3 again: nothing", false, 3, {5, 5, 3}},
        {"user presses 0", true, 0, {5, 5, 3, 0}},
    };
    // The steps run on the same eight buttons and each depends on the state left by the one
    // before, so their order matters: code pressing 3 raises a click only because 5 was pressed
    // until then.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.byUser) {
            buttons[step.index]->Click();
        } else {
            buttons[step.index]->SetValue(true);
        }
        EXPECT_EQ(clicked, step.expectedClicks);
        EXPECT_EQ(group.Pressed(), step.index);
        // Counts the buttons themselves rather than relying on Pressed, so a button that the group
        // forgot to release would be noticed.
        int pressed = 0;
        for (const OptionButton* b : buttons) pressed += b->Value() ? 1 : 0;
        EXPECT_EQ(pressed, 1);
    }
    // Releasing the pressed button from code leaves the group with none, reported as -1, and
    // raises no click: the record keeps the four entries 5, 5, 3, 0.
    buttons[0]->SetValue(false);
    EXPECT_EQ(group.Pressed(), -1);
    EXPECT_EQ(clicked.size(), 4u);
}

TEST_F(ControlsTest, OptionButtonOwnClickRunsBeforeTheGroupsAndSeesItPressed) {
    OptionGroup group;
    OptionButton add(form, "Option2(0)", &group, 0);
    OptionButton deduct(form, "Option2(1)", &group, 1);
    std::vector<std::string> order;
    deduct.OnClick = [&] { order.push_back(deduct.Value() && !add.Value() ? "own pressed" : "own wrong"); };
    group.OnClick = [&](int i) { order.push_back("group " + std::to_string(i)); };
    // This button has no handler of its own, so only "group 0" is recorded. It has to be pressed
    // first, so that the click on the other button has something to release before that button's
    // own handler looks.
    add.SetValue(true);
    deduct.Click();
    EXPECT_EQ(order, (std::vector<std::string>{"group 0", "own pressed", "group 1"}));
}

TEST_F(ControlsTest, CheckBoxUserClickFlipsThenClicks) {
    CheckBox check(form, "Check1");
    std::vector<int> seen;
    check.OnClick = [&] { seen.push_back(check.Value()); };
    check.Click();
    check.Click();
    check.SetValue(1);
    check.SetValue(1);  // no change, no click
    // The two clicks flip the box from 0 to 1 and back to 0. SetValue(1) is then a change and
    // records 1, and its repeat adds nothing.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST_F(ControlsTest, TimerTicksOnlyWhileEnabledWithAnInterval) {
    struct Case {
        const char* what;
        int interval;
        bool enabled;
        bool ran;
    };
    const Case cases[] = {
        {"enabled 1 ms", 1, true, true},
        {"enabled 1000 ms", 1000, true, true},
        {"disabled", 1, false, false},
        {"enabled without interval", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Timer timer(form, "Timer1", c.interval, c.enabled);
        int ticks = 0;
        timer.OnTimer = [&] { ++ticks; };
        // Tick reports whether the handler ran. An interval of 0 counts as stopped even when the
        // timer is enabled, so both conditions must hold.
        EXPECT_EQ(timer.Tick(), c.ran);
        EXPECT_EQ(ticks, c.ran ? 1 : 0);
    }
}

TEST_F(ControlsTest, TimerDisablingItselfStopsLaterTicks) {
    // The notes drawer slide: from -5775 by 300 a tick; the first Left above 200 (225) becomes 0.
    Timer timer(form, "Timer2", 1, true);
    Frame drawer(form, "Frame9");
    drawer.SetLeft(-5775);
    double pulledBackFrom = 0;
    timer.OnTimer = [&] {
        drawer.SetLeft(drawer.Left() + 300);
        if (drawer.Left() > 200) {
            // Keeps the position before it is reset to 0, since the drawer can no longer show it
            // after the loop.
            pulledBackFrom = drawer.Left();
            drawer.SetLeft(0);
            timer.SetEnabled(false);
        }
    };
    int ticks = 0;
    while (timer.Tick()) ++ticks;
    // After 19 ticks Left is -5775 + 5700 = -75, and the 20th makes it 225. The tick that disables
    // the timer still returns true because its handler ran, so it is counted; the next one returns
    // false and ends the loop.
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(pulledBackFrom, 225);
    EXPECT_EQ(drawer.Left(), 0);
    EXPECT_FALSE(timer.Tick());
}

TEST_F(ControlsTest, ZOrderFollowsTheLastFrontOrBackCall) {
    Picture back(form, "Image2(0)");
    Picture front(form, "Image2(1)");
    EXPECT_GT(front.ZOrder(), back.ZOrder());  // later controls start in front
    // Only comparisons between the two are checked, so the numbers behind ZOrder are free to
    // change. Sending front back puts it behind, sending back after it puts that one behind again,
    // and of two BringToFront calls the later wins.
    front.SendToBack();
    EXPECT_LT(front.ZOrder(), back.ZOrder());
    back.SendToBack();
    EXPECT_LT(back.ZOrder(), front.ZOrder());
    back.BringToFront();
    front.BringToFront();
    EXPECT_GT(front.ZOrder(), back.ZOrder());
}

TEST_F(ControlsTest, ObserverHearsRealChangesOnly) {
    Label label(form, "Label30");
    std::vector<Property> heard;
    label.SetObserver([&](Control& c, Property p) {
        EXPECT_EQ(&c, &label);
        heard.push_back(p);
    });
    // Every setter is called twice with the same value, and the second call must stay silent. The
    // expected list therefore holds each property once, in the order of the first calls, followed
    // by ZOrder.
    label.SetCaption("المزيد .....");
    label.SetCaption("المزيد .....");
    label.SetFontUnderline(true);
    label.SetFontUnderline(true);
    label.SetForeColor({0, 0, 192});
    label.SetForeColor({0, 0, 192});
    label.SetLeft(632.5);
    label.SetLeft(632.5);
    label.BringToFront();
    EXPECT_EQ(heard, (std::vector<Property>{Property::Text, Property::Font, Property::ForeColor,
                                            Property::Geometry, Property::ZOrder}));
    EXPECT_EQ(label.Left(), 632.5);
}

TEST_F(ControlsTest, LineKeepsEndPointsAndBoundingBox) {
    Line line(form, "Line1");
    // The points are given from right to left. X1 and X2 keep that order, while the box is
    // normalised: Left is the smaller x, 120, and Width is 600 - 120 = 480. A level line has a
    // Height of 0.
    line.SetPoints(600, 300, 120, 300);
    EXPECT_EQ(line.X1(), 600);
    EXPECT_EQ(line.X2(), 120);
    EXPECT_EQ(line.Left(), 120);
    EXPECT_EQ(line.Width(), 480);
    EXPECT_EQ(line.Height(), 0);
}

TEST(IndexedNameTest, ArrayMemberNames) {
    EXPECT_EQ(IndexedName("Label2", 7), "Label2(7)");
    EXPECT_EQ(IndexedName("TextHsab", 11), "TextHsab(11)");
    EXPECT_EQ(IndexedName("List3", 0), "List3(0)");
}

}  // namespace
}  // namespace zanbarud
