#include "ui/hover_frame.hpp"

namespace zanbarud {

void StyleHoverFrame(Shape& frame) {
    frame.SetBorderColor(Rgb{255, 255, 0});
    frame.SetBorderWidth(2);
    frame.SetFill(FillStyle::Solid);
    frame.SetFillColor(Rgb{0, 0, 0});
    frame.SetDrawMode(kDrawModeMergeNotPen);
    frame.SetVisible(false);
}

void ShowHoverFrameOver(Shape& frame, const Control& control) {
    frame.Move(control.Left(), control.Top(), control.Width(), control.Height());
    frame.SetVisible(true);
}

}  // namespace zanbarud
