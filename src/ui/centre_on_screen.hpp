#pragma once

#include <algorithm>

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// Centres a dialog on the screen across and down; on a screen lower than the window its top stays at the
// screen's top, so that the title bar can still be reached.
inline void CentreOnScreen(Window& window) {
    window.SetLeft((window.App().ScreenWidth() - window.Width()) / 2);
    window.SetTop(std::max(0.0, (window.App().ScreenHeight() - window.Height()) / 2));
}

}  // namespace zanbarud
