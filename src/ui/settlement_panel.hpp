#pragma once

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame3 "تصفية الاستحقاقات": years Combo5, months Combo9, result Label5.
// Its controls are created on the main window with their own names, so the script and the binding find them.
class SettlementPanel : public CalculatorPanel {
  public:
    SettlementPanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // A sector selected (and start-up): Combo5 refilled, "1"–"17" for the military sector (the host's
    // SectorCode), "1"–"24" otherwise, then "1" selected (which computes).
    void SectorSelected();
    // Start-up: the fixed months "0"–"11" and entry "0" of Combo9 selected.
    void SelectNoMonths();
    // A step selected: the settlement of its basic salary.
    void StepSelected();

  private:
    // The Click handler of Combo5 and of Combo9.
    void Recompute();

    Window& form_;
    MainWindowState& host_;
    Services& services_;
    Frame* frame_ = nullptr;
    ComboBox* combo5_ = nullptr;
    ComboBox* combo9_ = nullptr;
    Label* label5_ = nullptr;
};

}  // namespace zanbarud
