#pragma once

#include <memory>

#include "platform/application.hpp"
#include "platform/services.hpp"
#include "ui/secondary_windows.hpp"

namespace zanbarud {

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;

// The whole program on one application: the main window, created at once, and the secondary windows,
// created when first shown (a closed Form2, Form3 or Form5 starts afresh at its next opening). The GUI,
// the script driver and the tests all run the program through this class.
class Program : public SecondaryWindows {
  public:
    Program(Application& app, Services& services);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows Form1 (its start-up runs here).
    void Start();

    Application& App() { return app_; }
    Form1& MainWindow() { return *form1_; }

    void ShowAbout() override;
    void ShowMiscScales() override;
    void ShowIncentives() override;
    void ShowTeacherLevel() override;
    void ShowCareer() override;

  private:
    Application& app_;
    Services& services_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<Form6> form6_;
};

}  // namespace zanbarud
