#pragma once

namespace zanbarud {

// The windows the main window opens. The program owns them; Form1 only asks.
class SecondaryWindows {
  public:
    virtual ~SecondaryWindows() = default;
    // Form2 (about) and Form3 (miscellaneous scales) take the main window's place while open: the caller
    // hides Form1, and closing them shows it again.
    virtual void ShowAbout() = 0;
    virtual void ShowMiscScales() = 0;
    // Form4 (incentives) and Form5 (teacher level) are modal over Form1.
    virtual void ShowIncentives() = 0;
    virtual void ShowTeacherLevel() = 0;
    // Form6 (career projection and search by salary) stands beside Form1, which stays usable.
    virtual void ShowCareer() = 0;
};

}  // namespace zanbarud
