#pragma once

#include <array>
#include <string_view>

#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// Frame10 "حسابات على الراتب الأساسي للدرجة المحددة  ": TextHsab(0)…TextHsab(11) in Frame15 "إضافة" and
// Frame17 "حسم", Label2(20) with heading Label6(25), TextHsab(11) under Label6(24), the hidden first-step
// cell Label3(14). Its controls are created on the main window with their own names, so the script and the
// binding find them.
class PercentagePanel : public CalculatorPanel {
  public:
    PercentagePanel(Window& form, MainWindowState& host, Services& services);

    Frame& PanelFrame() override;

    // The step selection writes the cost-of-living amount into Label2(20).
    void SetCostOfLivingAmount(std::string_view amountText, std::string_view explanation = {});
    // The step selection's last step: the first-step salary into Label3(14), then the basic salary into
    // TextHsab(0), whose change recomputes; when TextHsab(0) already held that text the panel is
    // recomputed directly, so that a new first-step salary is never missed.
    void SetFirstSalaryAndBasic(std::string_view firstSalaryText, std::string_view basicText);
    // The recomputation, as on a change of any TextHsab field (a cost-of-living rate choice runs it too).
    void Recompute();
    // Label6(24) and Label6(25) after a cost-of-living rate choice.
    void SetRateText(std::string_view rateText);

  private:
    Window& form_;
    Services& services_;
    Frame* frame_ = nullptr;
    Frame* frame15_ = nullptr;
    Frame* frame17_ = nullptr;
    std::array<TextBox*, 12> textHsab_{};
    Label* costOfLiving_ = nullptr;         // Label2(20)
    Label* firstSalary_ = nullptr;          // Label3(14), hidden
    Label* costOfLivingHeading_ = nullptr;  // Label6(25)
    Label* netHeading_ = nullptr;           // Label6(24)
    // Set while the results are written: their own change events would only repeat the same figures.
    bool recomputing_ = false;
};

}  // namespace zanbarud
