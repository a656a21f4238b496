#pragma once

#include "platform/control.hpp"

namespace zanbarud {

// The mark around the control that has the keyboard's focus: a ring of its own colour, orange, which
// neither hover highlight uses (the yellow frame over a picture button, the dark blue of the panel buttons'
// frame and of the underlined links), so that where the keys go is never taken for where the pointer is.
inline constexpr Rgb kFocusMarkColour{235, 110, 0};
// In pixels: the ring's width, and how far it stands outside the control so that it covers none of it.
inline constexpr int kFocusMarkWidth = 2;
inline constexpr int kFocusMarkGap = 1;

}  // namespace zanbarud
