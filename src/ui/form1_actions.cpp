#include "notes/build_settings.hpp"
#include "ui/form1.hpp"

namespace zanbarud {

void Form1::AttachActions() {
    // Nothing to save and nothing to ask: the program ends at once, even in the middle of a slide.
    image3_.OnClick = [this] { App().Quit(); };
    image5_.OnClick = [this] { PrintScale(); };
    image6_.OnClick = [this] {
        shape6_.SetVisible(false);
        services_.shell.StartCalculator();
    };
    image4_.OnClick = [this] {
        shape6_.SetVisible(false);
        windows_.ShowAbout();
    };
    image7_.OnClick = [this] {
        shape6_.SetVisible(false);
        services_.shell.OpenAddress(LatestVersionAddress);
    };
    label30_.OnClick = [this] { windows_.ShowMiscScales(); };
    label31_.OnClick = [this] { windows_.ShowIncentives(); };
    command2_.OnClick = [this] { windows_.ShowTeacherLevel(); };
}

}  // namespace zanbarud
