#pragma once

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame4 "الراتب التقاعدي": years Combo6, months Combo10, result Label7, warning Label11.
// Its controls are created on the main window with their own names, so the script and the binding find them.
class PensionPanel : public CalculatorPanel {
  public:
    PensionPanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // A sector selected: Combo6 refilled, "18"–"35" for the military sector (the host's SectorCode),
    // "20"–"40" otherwise, then the first entry selected (which computes).
    void SectorSelected();
    // Start-up: the fixed months "0"–"11" and entry "0" of Combo10 selected.
    void SelectNoMonths();
    // A step selected: the pension of its basic salary.
    void StepSelected();

  private:
    // The Click handler of Combo6 and of Combo10.
    void Recompute();

    Window& form_;
    MainWindowState& host_;
    Services& services_;
    Frame* frame_ = nullptr;
    ComboBox* combo6_ = nullptr;
    ComboBox* combo10_ = nullptr;
    Label* label7_ = nullptr;
    Label* label11_ = nullptr;
    // Set while the handler itself selects months entry "0", whose Click would run it again.
    bool recomputing_ = false;
};

}  // namespace zanbarud
