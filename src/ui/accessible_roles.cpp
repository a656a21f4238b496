/*
 * Works out what a screen reader is told about a control from its kind and its state at the time
 * of asking, then builds the value and the spoken sentence on that. The role comes first: whether
 * a control is exposed, whether it takes focus for reading and what value it gives all depend on
 * it. Nothing is stored, so a caption, click handler or cursor set later changes the answer on the
 * next call. Headings, names and table rows come from the accessible-names functions.
 */
#include "ui/accessible_roles.hpp"

#include <array>

#include "platform/controls.hpp"
#include "ui/accessible_names.hpp"

namespace zanbarud {
namespace {

// Windows shown modally are dialogs; the others take the main window's place.
constexpr std::array<std::string_view, 2> kDialogs = {"Form4", "Form5"};

// A window without a caption, named by words and by the caption of one of its controls.
struct WindowName {
    std::string_view window;
    std::string_view words;
    std::string_view control;
};
constexpr WindowName kWindowNames[] = {
    {"Form2", "حول", "Label7"},
};

// Looks through the whole window, because a container is known only from its children's side. Only
// direct children count, and hidden ones count too.
bool HoldsControls(const Control& container) {
    for (const Control* control : container.OwnerWindow().Controls()) {
        if (control->Container() == &container) return true;
    }
    return false;
}

// The heading is tested first, so a value cell that can also be clicked stays a Figure and keeps
// its value in the spoken text. A link needs both the click handler and the hand cursor; a label
// with the handler alone is plain text.
AccessibleRole LabelRole(const Label& label) {
    if (HasAccessibleHeading(label)) return AccessibleRole::Figure;
    if (label.OnClick && label.MouseCursor() == Cursor::Hand) return AccessibleRole::Link;
    return AccessibleRole::Text;
}

AccessibleRole PictureRole(const Control& picture) {
    // A click handler outranks a heading: a picture with both is a button, not a group.
    if (picture.OnClick) return AccessibleRole::PushButton;
    // A page or a background: named by a heading it is a group, else it only lays its controls out. A
    // picture that is only drawn says nothing.
    if (HasAccessibleHeading(picture)) return AccessibleRole::Group;
    return HoldsControls(picture) ? AccessibleRole::Pane : AccessibleRole::None;
}

}  // namespace

AccessibleRole AccessibleRoleOf(const Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
            return LabelRole(static_cast<const Label&>(control));
        case ControlKind::TextBox:
            return AccessibleRole::TextField;
        case ControlKind::ListBox:
            return AccessibleRole::List;
        case ControlKind::ComboBox:
            return AccessibleRole::ComboBox;
        case ControlKind::CheckBox:
            return AccessibleRole::CheckBox;
        case ControlKind::OptionButton:
            return AccessibleRole::RadioButton;
        case ControlKind::CommandButton:
            return AccessibleRole::PushButton;
        case ControlKind::Frame:
            // A frame with an empty caption and no heading, such as one placed with "" as its
            // caption, becomes a Pane.
            return !control.DisplayText().empty() || HasAccessibleHeading(control) ? AccessibleRole::Group
                                                                                   : AccessibleRole::Pane;
        case ControlKind::Picture:
            return PictureRole(control);
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::Timer:
            break;
    }
    return AccessibleRole::None;
}

// Matches the window's name exactly, so a new modal window has to be added to kDialogs or it is
// reported as a Frame.
AccessibleRole AccessibleRoleOf(const Window& window) {
    for (const std::string_view dialog : kDialogs) {
        if (window.Name() == dialog) return AccessibleRole::Dialog;
    }
    return AccessibleRole::Frame;
}

// The caption wins whenever it holds any words; the table serves only a window whose caption is
// blank. For Form2 the result is "حول", then a space and the caption of Label7, or "حول" alone if
// that label is not found or is blank. A captionless window outside the table gets an empty name.
std::string AccessibleWindowName(const Window& window) {
    std::string name = AccessibleWords(window.Caption());
    if (!name.empty()) return name;
    for (const WindowName& entry : kWindowNames) {
        if (entry.window != window.Name()) continue;
        name = std::string(entry.words);
        if (const Control* control = window.Find(entry.control)) {
            const std::string caption = AccessibleWords(control->DisplayText());
            if (!caption.empty()) name += ' ' + caption;
        }
    }
    return name;
}

bool AccessibleExposed(const Control& control) {
    const AccessibleRole role = AccessibleRoleOf(control);
    if (role == AccessibleRole::None) return false;
    // Starts at the control itself and climbs to the outermost container, since a control may be
    // marked visible while a frame around it is hidden. The window's own visibility is not looked
    // at.
    for (const Control* shown = &control; shown != nullptr; shown = shown->Container()) {
        if (!shown->Visible()) return false;
    }
    // A caption that names nothing yet (a cleared warning line) is not read.
    if (role == AccessibleRole::Text || role == AccessibleRole::Link)
        return !AccessibleWords(control.DisplayText()).empty();
    return true;
}

bool AccessibleReadable(const Control& control) {
    return AccessibleRoleOf(control) == AccessibleRole::Figure;
}

// The role picks the source of the value, so a label outside the heading table has none: its
// caption already serves as its name.
std::string AccessibleValue(const Control& control) {
    switch (AccessibleRoleOf(control)) {
        case AccessibleRole::Figure:
        case AccessibleRole::TextField:
        case AccessibleRole::ComboBox:
            return AccessibleWords(control.DisplayText());
        case AccessibleRole::List: {
            const auto& list = static_cast<const ListControl&>(control);
            // The row text is empty for a list that is not part of a table, and the list's own
            // displayed text is used instead.
            const std::string row = AccessibleRowText(control, list.ListIndex());
            return row.empty() ? AccessibleWords(list.DisplayText()) : row;
        }
        default:
            break;
    }
    return {};
}

// Only figures and drop-downs have their value joined to the name. A text field or a list also has
// a value, but it is left out here and a caller must fetch it through AccessibleValue. With no
// name, the value stands alone.
std::string AccessibleSpoken(const Control& control) {
    std::string spoken = AccessibleName(control);
    const std::string value = AccessibleValue(control);
    if (value.empty()) return spoken;
    switch (AccessibleRoleOf(control)) {
        case AccessibleRole::Figure:
            return spoken.empty() ? value : spoken + ' ' + value;
        case AccessibleRole::ComboBox:
            return spoken.empty() ? value : spoken + "، " + value;
        default:
            break;
    }
    return spoken;
}

// The switch has no default, so a compiler that warns about unhandled enumerators points out a
// role added without its ARIA name. The return after it covers a number outside the enumeration.
std::string_view AriaRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::None:
            return "none";
        case AccessibleRole::Frame:
            return "region";
        case AccessibleRole::Dialog:
            return "dialog";
        case AccessibleRole::Group:
            return "group";
        case AccessibleRole::Pane:
            return "presentation";
        case AccessibleRole::PushButton:
            return "button";
        case AccessibleRole::Link:
            return "link";
        case AccessibleRole::RadioButton:
            return "radio";
        case AccessibleRole::CheckBox:
            return "checkbox";
        case AccessibleRole::List:
            return "listbox";
        case AccessibleRole::ComboBox:
            return "combobox";
        case AccessibleRole::TextField:
            return "textbox";
        case AccessibleRole::Figure:
            return "note";
        case AccessibleRole::Text:
            return "paragraph";
    }
    return "none";
}

}  // namespace zanbarud
