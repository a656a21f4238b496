#include "ui/run_shortcut.hpp"

#include <optional>

#include "platform/application.hpp"
#include "ui/zoom.hpp"

namespace zanbarud {

void RunShortcut(Window& window, const WindowShortcut& shortcut) {
    if (const std::optional<ZoomStep> step = ZoomStepOf(shortcut.action)) {
        ZoomWindows(window.App(), *step);
    } else if (shortcut.action == ShortcutAction::Close) {
        window.RequestClose();
    } else if (shortcut.action == ShortcutAction::Open) {
        window.OpenWindow(shortcut.control);
    } else if (Control* control = window.Find(shortcut.control);
               control != nullptr && window.App().AcceptsInput(*control) && ShortcutReaches(*control)) {
        control->Click();
    }
}

}  // namespace zanbarud
