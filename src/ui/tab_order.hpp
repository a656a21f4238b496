#pragma once

#include <functional>
#include <vector>

#include "platform/window.hpp"

namespace zanbarud {

// Which of a window's controls the keyboard's order holds. `present` leaves a control out together with all
// it holds, and is asked before anything else is read from the control: while a window's controls are being
// destroyed, the order can be asked for with some of them half gone. `focusable` tells whether a present
// control takes the focus itself. A hidden control and all it holds are always out until shown.
struct TabOrderFilter {
    std::function<bool(const Control&)> present;
    std::function<bool(const Control&)> focusable;
};

// The controls Tab visits in a window, in the order of its layout: rows top to bottom where a gap runs
// across, else columns right to left where one runs down, each cut again; a container's controls stay
// together, in the place of the container.
std::vector<const Control*> TabOrder(const Window& window, const TabOrderFilter& filter);

// Where the focus starts when a window is shown without one: the first list, drop-down, field or option
// button of the order that `reachable` accepts, else its first reachable control; null when there is none.
const Control* FirstFocus(const std::vector<const Control*>& order,
                          const std::function<bool(const Control&)>& reachable);

}  // namespace zanbarud
