#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "every_window.hpp"
#include "form1_test_fixture.hpp"
#include "platform/controls.hpp"
#include "ui/keyboard_shortcuts.hpp"

namespace zanbarud::testing {
namespace {

// The keyboard's copy key takes the gesture a figure names as its copy gesture, so that gesture must be
// the one its handler copies on, and its other gesture must not copy.
TEST_F(Form1Test, EveryFigureCopiesOnTheGestureItNamesAndOnNoOther) {
    std::vector<std::string> byClick;
    std::vector<std::string> byDoubleClick;
    for (Control* control : form.Controls()) {
        auto* label = dynamic_cast<Label*>(control);
        if (label == nullptr) continue;
        SCOPED_TRACE(label->Name());
        const std::size_t before = services.clipboard.Texts().size();
        const std::string caption = label->Caption();
        const bool byClickGesture = label->CopiedBy() == CopyGesture::Click;
        // The other gesture first: it copies nothing.
        if (byClickGesture) {
            label->DblClick();
        } else {
            label->Click();
        }
        ASSERT_EQ(services.clipboard.Texts().size(), before);
        if (byClickGesture ? !label->OnClick : !label->OnDblClick) continue;
        if (byClickGesture) {
            label->Click();
        } else {
            label->DblClick();
        }
        ASSERT_EQ(services.clipboard.Texts().size(), before + 1);
        EXPECT_EQ(services.clipboard.Texts().back(), caption);
        (byClickGesture ? byClick : byDoubleClick).push_back(label->Name());
    }
    // The fixed gratuity total alone copies on a click; the other figures, the settlement's Label5 among
    // them, on a double click.
    EXPECT_EQ(byClick, std::vector<std::string>{"Label24"});
    EXPECT_NE(std::find(byDoubleClick.begin(), byDoubleClick.end(), "Label5"), byDoubleClick.end());
}

TEST(KeyboardShortcuts, EveryFixedShortcutNamesAWindowAndAControlItPresses) {
    EveryWindow all;
    ASSERT_EQ(all.app.Windows().size(), 6u);
    ASSERT_FALSE(FixedShortcuts().empty());
    for (const ShortcutEntry& entry : FixedShortcuts()) {
        SCOPED_TRACE(std::string(entry.window) + " " + std::string(entry.control));
        const Window* window = all.Named(entry.window);
        ASSERT_NE(window, nullptr);
        if (entry.action == ShortcutAction::Close) {
            EXPECT_TRUE(entry.control.empty());
            continue;
        }
        if (entry.action == ShortcutAction::Open) {
            // An opening names the window it opens.
            EXPECT_NE(all.Named(entry.control), nullptr);
            continue;
        }
        const Control* control = window->Find(entry.control);
        ASSERT_NE(control, nullptr);
        // A press is a click: the control must answer one.
        EXPECT_TRUE(control->OnClick);
    }
}

TEST(KeyboardShortcuts, NoWindowGivesOneKeyTwoMeanings) {
    EveryWindow all;
    for (const Window* window : all.app.Windows()) {
        SCOPED_TRACE(window->Name());
        std::set<std::pair<ShortcutModifier, ShortcutKey>> seen;
        for (const WindowShortcut& shortcut : WindowShortcuts(*window)) {
            EXPECT_TRUE(seen.insert({shortcut.keys.modifier, shortcut.keys.key}).second) << shortcut.control;
        }
    }
}

TEST_F(Form1Test, AltDigitsNumberThePanelButtonsFromTheTopDown) {
    struct Row {
        ShortcutKey key;
        const char* button;
    };
    const Row expected[] = {
        {ShortcutKey::Digit1, "Option1(3)"}, {ShortcutKey::Digit2, "Option1(5)"},
        {ShortcutKey::Digit3, "Option1(0)"}, {ShortcutKey::Digit4, "Option1(1)"},
        {ShortcutKey::Digit5, "Option1(2)"}, {ShortcutKey::Digit6, "Option1(4)"},
        {ShortcutKey::Digit7, "Option1(6)"}, {ShortcutKey::Digit8, "Option1(7)"},
    };
    std::vector<const WindowShortcut*> numbered;
    const std::vector<WindowShortcut> shortcuts = WindowShortcuts(form);
    for (const WindowShortcut& shortcut : shortcuts) {
        if (shortcut.keys.modifier == ShortcutModifier::Alt) numbered.push_back(&shortcut);
    }
    ASSERT_EQ(numbered.size(), std::size(expected));
    double top = -1;
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        SCOPED_TRACE(expected[i].button);
        EXPECT_EQ(numbered[i]->action, ShortcutAction::Press);
        EXPECT_EQ(numbered[i]->keys.key, expected[i].key);
        EXPECT_EQ(numbered[i]->control, expected[i].button);
        const Control& button = Get<Control>(numbered[i]->control);
        EXPECT_EQ(button.Kind(), ControlKind::OptionButton);
        EXPECT_GT(button.Top(), top);
        top = button.Top();
    }
    // The fixed ones come first, as the table lists them.
    ASSERT_GE(shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[0].control, "Image5");
    EXPECT_EQ(shortcuts[0].keys, (KeyCombination{ShortcutModifier::Ctrl, ShortcutKey::P}));
    EXPECT_EQ(shortcuts[1].control, "Image4");
    EXPECT_EQ(shortcuts[1].keys, (KeyCombination{ShortcutModifier::None, ShortcutKey::F1}));
}

// Esc presses the drawer's closing tab: it closes the open drawer and stops one still sliding out; while the
// drawer is closed its tab is behind the opening one and the key leaves it be.
TEST_F(Form1Test, EscClosesTheNotesDrawerOpenOrOnItsWay) {
    const Control* pressed = nullptr;
    for (const WindowShortcut& shortcut : WindowShortcuts(form)) {
        if (shortcut.keys == KeyCombination{ShortcutModifier::None, ShortcutKey::Escape}) {
            ASSERT_EQ(shortcut.action, ShortcutAction::Press);
            pressed = form.Find(shortcut.control);
        }
    }
    ASSERT_NE(pressed, nullptr);
    auto& drawer = Get<Frame>("Frame9");
    const auto press = [&] {
        if (ShortcutReaches(*pressed)) Click(pressed->Name());
    };

    EXPECT_FALSE(ShortcutReaches(*pressed));
    press();
    EXPECT_EQ(drawer.Left(), -5775);
    EXPECT_GT(Get<Picture>("Image2(1)").ZOrder(), Get<Picture>("Image2(0)").ZOrder());

    Click("Image2(1)");
    Ticks("Timer2", 100);
    ASSERT_EQ(drawer.Left(), 0);
    EXPECT_TRUE(ShortcutReaches(*pressed));
    press();
    EXPECT_EQ(drawer.Left(), -5800);
    EXPECT_GT(Get<Picture>("Image2(1)").ZOrder(), Get<Picture>("Image2(0)").ZOrder());

    Click("Image2(1)");
    Get<Timer>("Timer2").Tick();
    press();
    EXPECT_EQ(Ticks("Timer2", 100), 0);
    EXPECT_EQ(drawer.Left(), -5800);
}

// Only the teacher level dialog has a default button; elsewhere Enter is the focused control's own.
TEST(KeyboardShortcuts, EnterPressesTheDefaultButtonOfTheTeacherLevelDialogOnly) {
    EveryWindow all;
    for (const Window* window : all.app.Windows()) {
        SCOPED_TRACE(window->Name());
        for (const Control* control : window->Controls()) {
            const Control* pressed = EnterPresses(*window, *control);
            if (control->Kind() == ControlKind::CommandButton) {
                EXPECT_EQ(pressed, control) << control->Name();
            } else if (window->Name() == "Form5") {
                ASSERT_NE(pressed, nullptr) << control->Name();
                EXPECT_EQ(pressed->Name(), "Command1");
            } else {
                EXPECT_EQ(pressed, nullptr) << control->Name();
            }
        }
    }
}

// A field's key hook sees Ctrl with a letter as that letter's control character; only the window's own Ctrl
// letters are the window's, the clipboard's and the rest stay the field's.
TEST(KeyboardShortcuts, OnlyTheWindowsOwnCtrlLettersAreItsShortcuts) {
    EveryWindow all;
    struct Row {
        const char* window;
        int controlCode;
        bool shortcut;
    };
    const Row rows[] = {
        {"Form1", 16, true},   // Ctrl+P prints
        {"Form1", 11, true},   // Ctrl+K opens the career search
        {"Form1", 22, false},  // Ctrl+V pastes
        {"Form1", 3, false},   // Ctrl+C copies
        {"Form1", 0, false},  {"Form1", 27, false}, {"Form1", 'P', false},
        {"Form3", 16, false}, {"Form6", 11, false},
    };
    for (const Row& row : rows) {
        const Window* window = all.Named(row.window);
        ASSERT_NE(window, nullptr) << row.window;
        EXPECT_EQ(IsCtrlLetterShortcut(*window, row.controlCode), row.shortcut)
            << row.window << " " << row.controlCode;
    }
}

TEST(KeyboardShortcuts, OnlyTheMainWindowNumbersItsButtons) {
    EveryWindow all;
    for (const Window* window : all.app.Windows()) {
        EXPECT_EQ(NumberedPanelButtons(*window).empty(), window->Name() != "Form1") << window->Name();
    }
}

}  // namespace
}  // namespace zanbarud::testing
