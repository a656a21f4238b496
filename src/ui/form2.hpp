#pragma once

#include <array>
#include <functional>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// The about window: the logo Image1, the name Label7, the version and credit lines Label2, the credit
// link Label11, the note on the scales Label4, the thanks Label38, the picture buttons Image5 (feedback),
// Image7 (latest version), Image2 (forum) and Image4 (education office) with their hover frame Shape6,
// the last-update line Label5, the latest-version link Label8 and the back button Image3.
//
// It has no title bar and no close box: the back button is the only way out. Pressing it unloads the
// window and then runs OnClosed, where the program shows the main window again. Every address it opens is
// a build-time setting, handed to the shell as it stands.
class Form2 : public Window {
  public:
    // Centred on `owner` (the main window) each time it is shown.
    Form2(Application& app, Services& services, Window& owner);

    std::function<void()> OnClosed;

  private:
    void Form_Load();
    void HoverButton(const Picture& button);
    void HoverLink(Label& link);
    void ResetLinks();

    Services& services_;
    Window& owner_;
    Picture image1_;
    Label label7_;
    Label label2_;
    Label label11_;
    Label label4_;
    Label label38_;
    Picture image5_;
    Picture image7_;
    Picture image2_;
    Picture image4_;
    Label label8_;
    Picture image3_;
    Label label5_;
    Shape shape6_;
};

}  // namespace zanbarud
