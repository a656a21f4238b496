#include "ui/zoom.hpp"

#include <algorithm>

#include "platform/window.hpp"

namespace zanbarud {
namespace {

// A placed edge never lands on 0, which stands for an edge the window never placed.
constexpr double kNearestEdge = 15;

}  // namespace

int ZoomLevelAfter(int percent, ZoomStep step) {
    switch (step) {
        case ZoomStep::In:
            for (const int level : kZoomLevels) {
                if (level > percent) return level;
            }
            return kZoomLevels.back();
        case ZoomStep::Out:
            for (auto it = kZoomLevels.rbegin(); it != kZoomLevels.rend(); ++it) {
                if (*it < percent) return *it;
            }
            return kZoomLevels.front();
        case ZoomStep::Reset:
            break;
    }
    return kZoomLevels.front();
}

std::optional<ZoomStep> ZoomStepOf(ShortcutAction action) {
    switch (action) {
        case ShortcutAction::ZoomIn:
            return ZoomStep::In;
        case ShortcutAction::ZoomOut:
            return ZoomStep::Out;
        case ShortcutAction::ZoomReset:
            return ZoomStep::Reset;
        case ShortcutAction::Press:
        case ShortcutAction::Close:
        case ShortcutAction::Open:
            break;
    }
    return std::nullopt;
}

double ZoomedEdge(double edge, double length, double screen, int from, int to) {
    if (edge == 0) return 0;
    // The centre on the real screen, in the twips of the new size.
    const double centre = (edge + length / 2) * from / to;
    const double room = screen * 100 / to - length;
    return std::max(kNearestEdge, std::min(centre - length / 2, room));
}

void ZoomWindows(Application& app, ZoomStep step) {
    const int from = app.ZoomPercent();
    const int to = ZoomLevelAfter(from, step);
    if (to == from) return;
    const double screenWidth = app.ScreenWidth() * from / 100;
    const double screenHeight = app.ScreenHeight() * from / 100;
    // The zoom first, so that each window is shown at its new place at the new size.
    app.SetZoomPercent(to);
    for (Window* window : app.Windows()) {
        window->SetLeft(ZoomedEdge(window->Left(), window->Width(), screenWidth, from, to));
        window->SetTop(ZoomedEdge(window->Top(), window->Height(), screenHeight, from, to));
    }
}

}  // namespace zanbarud
