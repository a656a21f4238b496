#include "ui/keyboard_shortcuts.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/controls.hpp"

namespace zanbarud {
namespace {

constexpr ShortcutEntry kFixed[] = {
    {"Form1", ShortcutAction::Press, "Image5", {ShortcutModifier::Ctrl, ShortcutKey::P}},
    {"Form1", ShortcutAction::Press, "Image4", {ShortcutModifier::None, ShortcutKey::F1}},
    // The career and search window has no control on the main window; its shortcut and the ladder's menu
    // open it.
    {"Form1", ShortcutAction::Open, "Form6", {ShortcutModifier::Ctrl, ShortcutKey::K}},
    // The drawer's closing tab: a no-op while the drawer is closed, and it stops a slide under way.
    {"Form1", ShortcutAction::Press, "Image2(0)", {ShortcutModifier::None, ShortcutKey::Escape}},
    {"Form2", ShortcutAction::Press, "Image3", {ShortcutModifier::None, ShortcutKey::Escape}},
    {"Form3", ShortcutAction::Close, {}, {ShortcutModifier::None, ShortcutKey::Escape}},
    {"Form4", ShortcutAction::Close, {}, {ShortcutModifier::None, ShortcutKey::Escape}},
    {"Form5", ShortcutAction::Press, "Command2", {ShortcutModifier::None, ShortcutKey::Escape}},
};

// The zoom keys of every window (so no window's name): Ctrl+= and Ctrl++ larger, Ctrl+- smaller, Ctrl+0 back
// to 100 %.
constexpr ShortcutEntry kZoom[] = {
    {{}, ShortcutAction::ZoomIn, {}, {ShortcutModifier::Ctrl, ShortcutKey::Equal}},
    // Shift and the same key on most layouts, and the keypad's plus.
    {{}, ShortcutAction::ZoomIn, {}, {ShortcutModifier::Ctrl, ShortcutKey::Plus}},
    {{}, ShortcutAction::ZoomOut, {}, {ShortcutModifier::Ctrl, ShortcutKey::Minus}},
    {{}, ShortcutAction::ZoomReset, {}, {ShortcutModifier::Ctrl, ShortcutKey::Digit0}},
};

// The controls numbered by a modifier and the digits: option buttons standing on the window itself whose
// names begin so, counted from the top.
struct NumberedRule {
    std::string_view window;
    std::string_view namePrefix;
    ShortcutModifier modifier;
};
constexpr NumberedRule kPanelButtons = {"Form1", "Option1(", ShortcutModifier::Alt};

constexpr std::size_t kDigits = 9;

ShortcutKey Digit(std::size_t position) {
    return static_cast<ShortcutKey>(static_cast<std::size_t>(ShortcutKey::Digit1) + position);
}

// The letter a key names, or 0 for a key that is no letter.
char LetterOf(ShortcutKey key) {
    switch (key) {
        case ShortcutKey::P:
            return 'P';
        case ShortcutKey::K:
            return 'K';
        default:
            return 0;
    }
}

}  // namespace

std::span<const ShortcutEntry> FixedShortcuts() { return kFixed; }

std::string KeyCombinationText(const KeyCombination& keys) {
    std::string text;
    if (keys.modifier == ShortcutModifier::Ctrl) text = "Ctrl+";
    if (keys.modifier == ShortcutModifier::Alt) text = "Alt+";
    switch (keys.key) {
        case ShortcutKey::Escape:
            return text + "Esc";
        case ShortcutKey::F1:
            return text + "F1";
        case ShortcutKey::P:
            return text + "P";
        case ShortcutKey::K:
            return text + "K";
        case ShortcutKey::Equal:
            return text + "=";
        case ShortcutKey::Plus:
            return text + "+";
        case ShortcutKey::Minus:
            return text + "-";
        case ShortcutKey::Digit0:
            return text + "0";
        default:
            break;
    }
    return text + std::to_string(static_cast<int>(keys.key) - static_cast<int>(ShortcutKey::Digit1) + 1);
}

std::vector<const Control*> NumberedPanelButtons(const Window& window) {
    std::vector<const Control*> buttons;
    if (window.Name() != kPanelButtons.window) return buttons;
    for (const Control* control : window.Controls()) {
        if (control->Kind() == ControlKind::OptionButton && control->Container() == nullptr &&
            control->Name().starts_with(kPanelButtons.namePrefix)) {
            buttons.push_back(control);
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const Control* a, const Control* b) { return a->Top() < b->Top(); });
    if (buttons.size() > kDigits) buttons.resize(kDigits);
    return buttons;
}

std::vector<WindowShortcut> WindowShortcuts(const Window& window) {
    std::vector<WindowShortcut> shortcuts;
    for (const ShortcutEntry& entry : kFixed) {
        if (entry.window == window.Name()) {
            shortcuts.push_back({entry.action, std::string(entry.control), entry.keys});
        }
    }
    const std::vector<const Control*> buttons = NumberedPanelButtons(window);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        shortcuts.push_back({ShortcutAction::Press, buttons[i]->Name(), {kPanelButtons.modifier, Digit(i)}});
    }
    for (const ShortcutEntry& entry : kZoom) shortcuts.push_back({entry.action, {}, entry.keys});
    return shortcuts;
}

bool IsCtrlLetterShortcut(const Window& window, int controlCode) {
    if (controlCode < 1 || controlCode > 26) return false;
    const char letter = static_cast<char>('A' + controlCode - 1);
    const std::vector<WindowShortcut> shortcuts = WindowShortcuts(window);
    return std::any_of(shortcuts.begin(), shortcuts.end(), [letter](const WindowShortcut& s) {
        return s.keys.modifier == ShortcutModifier::Ctrl && LetterOf(s.keys.key) == letter;
    });
}

const Control* EnterPresses(const Window& window, const Control& focused) {
    if (focused.Kind() == ControlKind::CommandButton) return &focused;
    if (const auto* box = dynamic_cast<const TextBox*>(&focused); box != nullptr && box->MultiLine()) {
        return nullptr;
    }
    for (const Control* control : window.Controls()) {
        const auto* button = dynamic_cast<const CommandButton*>(control);
        if (button != nullptr && button->Default() && button->Visible() && button->Enabled()) return button;
    }
    return nullptr;
}

bool ShortcutReaches(const Control& control) {
    for (const Control* other : control.OwnerWindow().Controls()) {
        if (other == &control || other->Container() != control.Container() || !other->Visible()) continue;
        const bool samePlace = other->Left() == control.Left() && other->Top() == control.Top() &&
                               other->Width() == control.Width() && other->Height() == control.Height();
        if (samePlace && other->ZOrder() > control.ZOrder()) return false;
    }
    return true;
}

}  // namespace zanbarud
