#pragma once

class QStyle;

namespace zanbarud {

// The program's style: Fusion, the same on every desktop, with what the windows need of it besides: a
// drop-down opens as a list beside its box, a bounded number of rows with a scroll bar (Fusion opens a
// non-editable one as a menu of every entry over the box, a screen-tall column for the day lists), and a
// tooltip keeps its text clear of its edge.
QStyle* MakeProgramStyle();
bool IsProgramStyle(const QStyle& style);

// The zoom of every window reaches what Qt draws by itself: the program's style's sizes (scroll bars, check
// marks, frames, a tooltip's padding) and the application font of menus, tooltips and message boxes.
void ZoomProgramLook(double zoom);

}  // namespace zanbarud
