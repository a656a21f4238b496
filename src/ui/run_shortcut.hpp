#pragma once

#include "platform/window.hpp"
#include "ui/keyboard_shortcuts.hpp"

namespace zanbarud {

// What a window's shortcut does where no toolkit stands between the key and the windows (the script, the
// fuzzer): the zoom keys zoom every window, Close asks the window to close, Open opens the window named,
// and a press clicks its control where the user could click it.
void RunShortcut(Window& window, const WindowShortcut& shortcut);

}  // namespace zanbarud
