#include <gtest/gtest.h>

#include <QTest>

#include "program_fixture.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

// The about window comes up centred on the main window, wherever that stands: where it came up on the
// screen, or where the user dragged it since. The windows measure where the window system put them in their
// own twips, which the zoom enlarges: a zoomed main window is found where it stands too (to two pixels).
TEST_F(ProgramTest, AboutWindowIsCentredOnTheMainWindowsPlace) {
    QWidget* main = binding.WidgetOf(Main());
    ASSERT_NE(main, nullptr);
    struct Case {
        const char* how;
        int zoom;
        bool drag;
        QPoint to;
        int slack;
    };
    const Case cases[] = {{"as it came up", 100, false, {}, 1},
                          {"dragged", 100, true, {40, 300}, 1},
                          {"again", 100, true, {500, 60}, 1},
                          {"zoomed and dragged", 150, true, {30, 40}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        app.SetZoomPercent(c.zoom);
        Spin(20);
        if (c.drag) {
            main->move(c.to);
            Spin(20);
            ASSERT_EQ(main->pos(), c.to);
        }
        const QRect mainPlace = main->frameGeometry();
        QTest::mouseClick(WidgetOf("Image4"), Qt::LeftButton);
        Window* about = Shown("Form2");
        ASSERT_NE(about, nullptr);
        const QRect aboutPlace = binding.WidgetOf(*about)->frameGeometry();
        EXPECT_LE(std::abs(aboutPlace.center().x() - mainPlace.center().x()), c.slack) << aboutPlace.x();
        EXPECT_LE(std::abs(aboutPlace.center().y() - mainPlace.center().y()), c.slack) << aboutPlace.y();
        QTest::mouseClick(WidgetIn(*about, "Image3"), Qt::LeftButton);
        Spin(20);
        ASSERT_TRUE(main->isVisible());
        // The main window comes back where it was.
        EXPECT_EQ(main->frameGeometry(), mainPlace);
    }
}

}  // namespace
}  // namespace zanbarud
