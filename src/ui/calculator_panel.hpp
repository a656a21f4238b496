#pragma once

#include "platform/controls.hpp"

namespace zanbarud {

// A calculator panel of the main window: one frame that waits out of view at Left = −width and slides
// in to its resting Left when its button is chosen.
class CalculatorPanel {
  public:
    virtual ~CalculatorPanel() = default;
    virtual Frame& PanelFrame() = 0;
};

}  // namespace zanbarud
