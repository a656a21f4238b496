#pragma once

#include <array>
#include <functional>

#include "model/misc_catalogue.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// The miscellaneous scales window: categories listR1, sub-categories listR2, entries listR3 and the steps of
// the chosen entry listR4; the details of the chosen step in Frame5 (Label2(0) … Label2(15)); a percentage
// panel of its own in Frame10 (TextHsab(0) … TextHsab(11), Label2(20)) that works on the hidden first-step
// reference Label3; the back button Image3 and its hover frame Shape6.
//
// It takes the main window's place while open. Closing it (Image3 or the close box) unloads it and then
// runs OnClosed, where the program shows the main window again; a new opening starts afresh.
class Form3 : public Window {
  public:
    Form3(Application& app, Services& services);

    std::function<void()> OnClosed;

  private:
    void Form_Load();
    void ListR1_Click();
    void ListR2_Click();
    void ListR3_Click();
    void ListR4_Click();
    // Writes the first-step reference and the basic salary of the percentage panel; a reference that
    // changed under an unchanged basic salary still recomputes.
    void SetReferenceAndBasic(int firstStepReference, int basic);
    void ResetDetails();
    void Recompute();
    void ShowHoverFrame();

    Services& services_;
    MiscEntryParameters parameters_;

    ListBox listR1_;
    ListBox listR2_;
    ListBox listR3_;
    ListBox listR4_;
    Frame frame5_;
    Frame frame10_;
    Frame frame15_;
    Frame frame17_;
    Picture image3_;
    Shape shape6_;
    Label label3_;
    // The details cells Label2(0), (1), (2), (15), (3), (4), (7), (14): step, basic, increment, transport,
    // the internal mandate and its transport, the external mandate and its transport.
    std::array<Label*, 8> details_{};
    Label* costOfLiving_ = nullptr;  // Label2(20)
    std::array<TextBox*, 12> textHsab_{};
};

}  // namespace zanbarud
