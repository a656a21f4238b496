#pragma once

#include "platform/controls.hpp"

namespace zanbarud {

// The hover frame of the picture buttons and links: a yellow border of width 2 around an opaque black fill
// drawn in mode 3, which combines with what lies beneath instead of covering it. Hidden until the pointer
// comes over a button.
void StyleHoverFrame(Shape& frame);

// Puts the hover frame on the control's rectangle and shows it.
void ShowHoverFrameOver(Shape& frame, const Control& control);

}  // namespace zanbarud
