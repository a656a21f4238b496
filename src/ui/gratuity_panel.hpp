#pragma once

#include <string_view>

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame7 "مكافأة نهاية الخدمة": sub-panels Picture1 (Text4, Label27, Label28, Label24), Picture2 (Text05,
// Text04, Label027, Text10, Label43, Check01, Label028), Picture3 (Combo7, Label8). Its controls are created
// on the main window with their own names, so the script and the binding find them.
class GratuityPanel : public CalculatorPanel {
  public:
    GratuityPanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // Start-up: "10" to "50" added to Combo7 (not cleared, nothing selected).
    void FillTeacherYears();
    // A panel chosen (any of the eight): the sub-panel shown, Picture3 by default, Picture1 with the first
    // sector selected, Picture2 when the selected scale is the workers' (code 3); then Label24 written
    // unrounded, b × 3 + b / 30 × d.
    void PanelChosen();
    // The step selection writes the basic salary into Label027 (a different text re-runs Picture2).
    void SetBasicSalary(std::string_view basicText);
    // A step selected: Picture1 from the basic salary the step details now show.
    void StepSelected();

  private:
    void ChooseSubPanel();
    void WriteUnroundedTotal();
    // The basic salary of the selected step, as the step details show it.
    double Basic() const;
    // Picture2 from its fields; Text04 first caps the months.
    void RecomputeWorker();
    // Picture1 from the leave days in Text4.
    void Text4_Change();
    void Text04_Change();
    // Picture3, only under the teachers' scale.
    void Combo7_Click();

    Window& form_;
    MainWindowState& host_;
    Services& services_;
    Frame* frame_ = nullptr;
    Picture* picture1_ = nullptr;
    Picture* picture2_ = nullptr;
    Picture* picture3_ = nullptr;
    // Picture1
    TextBox* text4_ = nullptr;
    Label* label27_ = nullptr;
    Label* label28_ = nullptr;
    Label* label24_ = nullptr;
    // Picture2
    TextBox* text05_ = nullptr;
    TextBox* text04_ = nullptr;
    Label* label027_ = nullptr;
    TextBox* text10_ = nullptr;
    Label* label43_ = nullptr;
    CheckBox* check01_ = nullptr;
    Label* label028_ = nullptr;
    // Picture3
    ComboBox* combo7_ = nullptr;
    Label* label8_ = nullptr;
};

}  // namespace zanbarud
