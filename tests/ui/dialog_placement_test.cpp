#include <gtest/gtest.h>

#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "ui/form3.hpp"
#include "ui/form4.hpp"

namespace zanbarud {
namespace {

// Where a window of the design's size stands on one screen, in twips.
struct PlacementCase {
    double screenWidth;
    double screenHeight;
    double miscLeft, miscTop;              // Form3, 9825 by 6060
    double incentivesLeft, incentivesTop;  // Form4, 7770 by 8145
};

// The miscellaneous cadres and the incentives windows centre themselves on the screen they are told of,
// down as well as across; a screen lower than the window keeps its title bar on the screen.
TEST(DialogPlacement, CentredOnTheScreenBothWays) {
    const PlacementCase cases[] = {
        {Application::kDefaultScreenWidth, Application::kDefaultScreenHeight, 9487.5, 5070, 10515, 4027.5},
        {1280 * 15, 1024 * 15, 4687.5, 4650, 5715, 3607.5},
        {800 * 15, 400 * 15, 1087.5, 0, 2115, 0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.screenWidth << " by " << c.screenHeight);
        Application app;
        app.SetScreenWidth(c.screenWidth);
        app.SetScreenHeight(c.screenHeight);
        FakeServices fakes;
        Form3 misc{app, fakes.services};
        Form4 incentives{app};
        misc.Show();
        incentives.Show();
        EXPECT_EQ(misc.Left(), c.miscLeft);
        EXPECT_EQ(misc.Top(), c.miscTop);
        EXPECT_EQ(incentives.Left(), c.incentivesLeft);
        EXPECT_EQ(incentives.Top(), c.incentivesTop);
    }
}

}  // namespace
}  // namespace zanbarud
