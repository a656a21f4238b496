#include <gtest/gtest.h>

#include <algorithm>

#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "ui/form3.hpp"
#include "ui/form4.hpp"

namespace zanbarud {
namespace {

struct Screen {
    double width;
    double height;
};

// The miscellaneous cadres and the incentives windows centre themselves on the screen they are told of,
// down as well as across; a screen lower than the window keeps its title bar on the screen.
TEST(DialogPlacement, CentredOnTheScreenBothWays) {
    const Screen screens[] = {{Application::kDefaultScreenWidth, Application::kDefaultScreenHeight},
                              {1280 * 15, 1024 * 15},
                              {800 * 15, 400 * 15}};
    for (const Screen& screen : screens) {
        Application app;
        app.SetScreenWidth(screen.width);
        app.SetScreenHeight(screen.height);
        FakeServices fakes;
        Form3 misc{app, fakes.services};
        Form4 incentives{app};
        for (Window* window : {static_cast<Window*>(&misc), static_cast<Window*>(&incentives)}) {
            window->Show();
            EXPECT_EQ(window->Left(), (screen.width - window->Width()) / 2) << window->Name();
            EXPECT_EQ(window->Top(), std::max(0.0, (screen.height - window->Height()) / 2))
                << window->Name() << " on a screen " << screen.height << " high";
        }
    }
}

}  // namespace
}  // namespace zanbarud
