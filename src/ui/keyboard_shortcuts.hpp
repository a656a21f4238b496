#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// A key combination as the windows name it, in no toolkit's codes; the binding turns it into its own.
enum class ShortcutModifier : std::uint8_t { None, Ctrl, Alt };
// The digits follow one another, so that the n-th numbered control takes Digit1 + n.
enum class ShortcutKey : std::uint8_t {
    Escape,
    F1,
    P,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    // After the digits, so that the codes the web page sends for the others stay as they were.
    K,
    // The zoom keys, after those the web page sends by their number.
    Equal,
    Plus,
    Minus,
    Digit0,
};

struct KeyCombination {
    ShortcutModifier modifier = ShortcutModifier::None;
    ShortcutKey key = ShortcutKey::Escape;
    friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};

// What a shortcut does: press a control of its window, through the same handler as the mouse's click, close
// the window as its close box (or Cancel) would, open another window, named in the entry's control field,
// through Window::OpenWindow, or zoom every window (ui/zoom.hpp).
enum class ShortcutAction : std::uint8_t { Press, Close, Open, ZoomIn, ZoomOut, ZoomReset };

// One fixed shortcut of a window.
struct ShortcutEntry {
    std::string_view window;
    ShortcutAction action;
    std::string_view control;  // the control pressed; empty when the shortcut closes the window
    KeyCombination keys;
};

// The fixed shortcuts of the program's windows: Ctrl+P the printer icon, F1 the about icon and Esc the notes
// drawer's closing tab of the main window; Esc closes the miscellaneous scales and the incentives, and is the
// about window's back button and the teacher level dialog's Cancel (neither has a close box).
std::span<const ShortcutEntry> FixedShortcuts();

// "Ctrl+P", "F1", "Esc", "Alt+3": how the script and the tooltips write a combination.
std::string KeyCombinationText(const KeyCombination& keys);

// The main window's panel buttons as Alt+1 … Alt+9 number them: from the top down as they stand (buttons
// at one height in the order the window made them), at most nine; empty for any other window.
std::vector<const Control*> NumberedPanelButtons(const Window& window);

// A shortcut of one window: its fixed ones in the order of the table, the numbered panel buttons, then the
// zoom keys.
struct WindowShortcut {
    ShortcutAction action;
    std::string control;  // empty when the shortcut closes the window
    KeyCombination keys;
};
std::vector<WindowShortcut> WindowShortcuts(const Window& window);

// Whether Ctrl with the letter whose control character is `controlCode` (Ctrl+P's 16) is one of the window's
// shortcuts: a field's key hook sees such a key as that character, and the window takes it first.
bool IsCtrlLetterShortcut(const Window& window, int controlCode);

// What Enter presses with the focus on `focused`: a command button itself; on anything else (a multi-line
// box, where Enter starts a line, excepted) the window's shown and enabled default button, so that a choice
// made on option buttons is confirmed, never changed, by Enter. Null where Enter is the focused control's own
// (no default button).
const Control* EnterPresses(const Window& window, const Control& focused);

// Whether a shortcut may press its control now: not while another shown control stacked on the same place of
// the same container stands in front of it (the drawer's closing tab behind its opening one), as a click
// could not reach it either.
bool ShortcutReaches(const Control& control);

}  // namespace zanbarud
