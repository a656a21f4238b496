#pragma once

#include <string>
#include <vector>

#include "platform/control.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// The figures of a window that a screen reader hears when they change, without the focus moving there: the
// breakdown of the selected step, its net salary first. A binding that sees one of them change announces
// the whole text once, politely (after what is being said), when the event that changed them has returned:
// the desktop's as an AT-SPI announcement, the web edition's through a polite live region.
std::vector<const Control*> AnnouncedFigures(const Window& window);
bool IsAnnouncedFigure(const Control& control);

// Each figure as a screen reader says it ("الصافي 5559.5"), joined by an Arabic comma; a figure with an
// empty cell is left out. Empty for a window that announces nothing.
std::string FiguresAnnouncement(const Window& window);

}  // namespace zanbarud
