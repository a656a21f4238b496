#pragma once

#include <string_view>

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame16 (no caption): Text8/Text7, Text9/Text15, Option2(0/1), Text11, Combo11, Text12, Text16, heading
// Label45. Its controls are created on the main window with their own names, so the script and the binding
// find them.
class AdditionPanel : public CalculatorPanel {
  public:
    AdditionPanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // Start-up: entry 0 of Combo11 selected (the list "0"–"30" is filled when the panel is built).
    void SelectNoAbsence();
    // A step selected: both percentage amounts and the result, from the new first-step and basic salaries.
    void StepSelected();
    // A row chosen in the visible ladder, after the step selection: the result, then the absence deduction
    // and the result again, with the net as the step details now show it.
    void LadderRowChosen();
    // Label45 after a cost-of-living rate choice.
    void SetRateText(std::string_view rateText);

  private:
    void Text8_Change();
    void Text9_Change();
    // Text11's change and Option2's Click.
    void RecomputeResult();
    void Combo11_Click();
    // Rounds whatever reaches the result field to the cent.
    void Text16_Change();

    Window& form_;
    MainWindowState& host_;
    Services& services_;
    Frame* frame_ = nullptr;
    TextBox* text8_ = nullptr;
    TextBox* text7_ = nullptr;
    TextBox* text9_ = nullptr;
    TextBox* text15_ = nullptr;
    OptionGroup option2Group_;
    OptionButton* add_ = nullptr;     // Option2(0)
    OptionButton* deduct_ = nullptr;  // Option2(1)
    TextBox* text11_ = nullptr;
    ComboBox* combo11_ = nullptr;
    TextBox* text12_ = nullptr;
    TextBox* text16_ = nullptr;
    Label* label45_ = nullptr;
};

}  // namespace zanbarud
