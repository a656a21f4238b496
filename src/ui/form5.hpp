#pragma once

#include <array>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/main_window_state.hpp"

namespace zanbarud {

// The teacher level dialog "حدد المستوى الهدف": the target levels Option1(0) … Option1(3) (the second to the
// fifth level; Option1(4), the sixth, is hidden and only preselected for a teacher on the fifth level),
// OK Command1 and Cancel Command2. It reads the main window's selection and moves it only through
// MainWindowState. Shown modally; OK and Cancel unload it, and each opening starts afresh.
class Form5 : public Window {
  public:
    Form5(Application& app, Services& services, MainWindowState& mainWindow);

    // The position in the rank list of the chosen target level; −1 while none is chosen (the current rank
    // has no option of its own).
    int TargetLevelIndex() const { return targetLevelIndex_; }

  private:
    void Form_Load();
    void Command1_Click();

    Services& services_;
    MainWindowState& main_;
    int targetLevelIndex_ = -1;
    OptionGroup options_;
    std::array<OptionButton*, 5> option1_{};
    Shape shape1_;
    CommandButton command1_;
    CommandButton command2_;
};

}  // namespace zanbarud
