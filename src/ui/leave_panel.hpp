#pragma once

#include <string_view>

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame11 "تعويض الإجازات": basic salary Text6, days Text5, result Label36, note Label37.
// Its controls are created on the main window with their own names, so the script and the binding find them.
class LeavePanel : public CalculatorPanel {
  public:
    LeavePanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // The step selection writes the basic salary into Text6; a different text recomputes.
    void SetBasicSalary(std::string_view basicText);

  private:
    // On a change of either field.
    void Recompute();

    Window& form_;
    Services& services_;
    Frame* frame_ = nullptr;
    TextBox* text6_ = nullptr;
    TextBox* text5_ = nullptr;
    Label* label36_ = nullptr;
};

}  // namespace zanbarud
