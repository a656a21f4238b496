#pragma once

#include <array>

#include "model/mandate_rates.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame2 "الانتدابات": the days list Combo4 and the grid Label3(0)…Label3(10).
// Its controls are created on the main window with their own names, so the script and the binding find them.
class MandatePanel : public CalculatorPanel {
  public:
    MandatePanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // Start-up: Combo4 cleared, "1" to "120" added, "1" selected (which computes).
    void FillDays();
    // A new rank, and each step before its rate lookup: the texts and kept rates of Label3(0)…Label3(5)
    // emptied.
    void ClearRates();
    // A lookup that found rates: each written as the text and the kept value of Label3(0)…Label3(3).
    void SetRates(const MandateRates& rates);
    // A step selected, its rates set (or cleared): the amounts for the days chosen.
    void StepSelected();

  private:
    void Combo4_Click();

    Window& form_;
    Services& services_;
    Frame* frame_ = nullptr;
    ComboBox* combo4_ = nullptr;
    // Label3(0)…Label3(10): the six figures of the grid, then its headings.
    std::array<Label*, 11> label3_{};
};

}  // namespace zanbarud
