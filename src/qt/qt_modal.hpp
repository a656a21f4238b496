#pragma once

#include <functional>

namespace zanbarud {

// The modal boxes of the Qt services (message boxes, the PDF file dialog) run nested event loops. While one
// runs, no user gesture and no timer tick may reach the windows: they wait for its end.
int ModalDepth();

class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Told when the last modal box closes (the binding runs the ticks that waited).
void SetModalEndHook(std::function<void()> hook);

}  // namespace zanbarud
