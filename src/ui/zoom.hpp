#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/application.hpp"
#include "ui/keyboard_shortcuts.hpp"

namespace zanbarud {

// The sizes every window can be shown at, in percent of its laid-out size. Quarter steps: a pixel of the
// layout stays whole every second step, and the pictures are drawn ahead for each (qt/picture_files.hpp).
inline constexpr std::array<int, 5> kZoomLevels = {100, 125, 150, 175, 200};

enum class ZoomStep : std::uint8_t { In, Out, Reset };

// The level a step leads to from `percent`: the next level above or below it (the same at either end), or
// 100 %. A percent between two levels steps to the neighbouring level on the step's side.
int ZoomLevelAfter(int percent, ZoomStep step);

// The zoom step a shortcut takes; none for the other shortcuts.
std::optional<ZoomStep> ZoomStepOf(ShortcutAction action);

// Shows every window at the level the step leads to. A placed window keeps its centre where it is on the
// screen, moved back onto the screen where its new size would cross an edge; an edge a window never placed
// stays so (the binding centres it at any size).
void ZoomWindows(Application& app, ZoomStep step);

// Where an edge of a window goes when the zoom changes from `from` to `to` percent: `edge` and `length` in
// the window's own twips, `screen` the screen's length at 100 %.
double ZoomedEdge(double edge, double length, double screen, int from, int to);

}  // namespace zanbarud
