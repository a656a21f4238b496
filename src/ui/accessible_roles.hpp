#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/control.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// What a screen reader is told a control or a window is, in no toolkit's terms: the desktop binding maps it
// to its accessibility roles and the web edition to ARIA roles.
enum class AccessibleRole : std::uint8_t {
    None,         // not shown to a screen reader: shapes, lines, timers, an empty caption
    Frame,        // a window that takes the main window's place
    Dialog,       // a modal window
    Group,        // a frame or panel with a caption of its own
    Pane,         // a container that only lays its controls out (a background picture, an untitled panel)
    PushButton,   // a command button, a picture the user presses
    Link,         // a label the user presses, drawn as a link
    RadioButton,  // one of a group of option buttons of which one is chosen
    CheckBox,
    List,
    ComboBox,
    TextField,
    Figure,  // a value cell read together with its heading ("الصافي 1969.75")
    Text,    // a caption or heading of its own
};

AccessibleRole AccessibleRoleOf(const Control& control);
AccessibleRole AccessibleRoleOf(const Window& window);

// The window's name: its caption as shown, or for a window without one its fixed name.
std::string AccessibleWindowName(const Window& window);

// Whether a screen reader finds the control now: it has a role, it and its containers are shown, and a
// caption that names it is not empty.
bool AccessibleExposed(const Control& control);

// Whether the control takes the keyboard focus for being read, though no gesture of its own needs it.
bool AccessibleReadable(const Control& control);

// The control's value as a screen reader says it after the name: a figure's caption, a field's or a
// drop-down's text, the chosen entry of a list (a whole row of a table); empty for the rest.
std::string AccessibleValue(const Control& control);

// What a screen reader says on reaching the control: a figure its heading and figure ("الصافي 1969.75"), a
// drop-down its heading and value ("حدد أيام الغياب، 0"), anything else its name.
std::string AccessibleSpoken(const Control& control);

// The ARIA name of a role, which the web edition gives the elements that are no form controls and the
// windows.
std::string_view AriaRole(AccessibleRole role);

}  // namespace zanbarud
