#pragma once

#include <array>

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame8 "خارج دوام": Combo8(0/1), Text2(0)…Text2(3), Label34, Label35, Label3(16)/Label3(19)/Label3(21) with
// their headings, Command3 "نسخ". Its controls are created on the main window with their own names, so the
// script and the binding find them.
class OvertimePanel : public CalculatorPanel {
  public:
    OvertimePanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // Start-up: Combo8(0) cleared and filled "0"–"90", Combo8(1) "0"–"21", entry 0 of each selected.
    void FillDayLists();
    // A step selected: the pay for the hours entered, at the basic salary and transport the step details
    // now show.
    void StepSelected();

  private:
    void Text2_Change(int index);
    // Either day list: both rows' hours per day settled, then both rows recomputed.
    void Combo8_Click();
    // Command3: one tab-separated line on the clipboard, no message.
    void CopyLine();
    // Step 3 of the change handler: the five results from the two total-hour fields and the day counts.
    void RecomputePay();

    Window& form_;
    MainWindowState& host_;
    Services& services_;
    Frame* frame_ = nullptr;
    std::array<ComboBox*, 2> combo8_{};
    std::array<TextBox*, 4> text2_{};
    Label* label34_ = nullptr;
    Label* label35_ = nullptr;
    Label* totalPay_ = nullptr;      // Label3(19)
    Label* transportPay_ = nullptr;  // Label3(21)
    Label* total_ = nullptr;         // Label3(16)
    CommandButton* command3_ = nullptr;
};

}  // namespace zanbarud
