#include "ui/zoom.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "every_window.hpp"
#include "platform/application.hpp"
#include "platform/window.hpp"
#include "ui/keyboard_shortcuts.hpp"

namespace zanbarud::testing {
namespace {

TEST(Zoom, StepsGoByQuarterLevelsAndStopAtEitherEnd) {
    const struct {
        int from;
        ZoomStep step;
        int to;
    } rows[] = {
        {100, ZoomStep::In, 125},
        {125, ZoomStep::In, 150},
        {175, ZoomStep::In, 200},
        {200, ZoomStep::In, 200},
        {200, ZoomStep::Out, 175},
        {125, ZoomStep::Out, 100},
        {100, ZoomStep::Out, 100},
        {175, ZoomStep::Reset, 100},
        {100, ZoomStep::Reset, 100},
        // Between two levels a step goes to the neighbour on its side; beyond the ends it comes back.
        {130, ZoomStep::In, 150},
        {130, ZoomStep::Out, 125},
        {250, ZoomStep::Out, 200},
        {50, ZoomStep::In, 100},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ZoomLevelAfter(row.from, row.step), row.to)
            << row.from << " step " << static_cast<int>(row.step);
    }
}

TEST(Zoom, EveryWindowTakesTheZoomKeys) {
    EveryWindow all;
    const std::set<std::pair<ShortcutAction, ShortcutKey>> expected = {
        {ShortcutAction::ZoomIn, ShortcutKey::Equal},
        {ShortcutAction::ZoomIn, ShortcutKey::Plus},
        {ShortcutAction::ZoomOut, ShortcutKey::Minus},
        {ShortcutAction::ZoomReset, ShortcutKey::Digit0},
    };
    for (const Window* window : all.app.Windows()) {
        SCOPED_TRACE(window->Name());
        std::set<std::pair<ShortcutAction, ShortcutKey>> zoom;
        for (const WindowShortcut& shortcut : WindowShortcuts(*window)) {
            const std::optional<ZoomStep> step = ZoomStepOf(shortcut.action);
            if (!step) continue;
            EXPECT_EQ(shortcut.keys.modifier, ShortcutModifier::Ctrl);
            EXPECT_TRUE(shortcut.control.empty());
            zoom.insert({shortcut.action, shortcut.keys.key});
        }
        EXPECT_EQ(zoom, expected);
    }
    EXPECT_FALSE(ZoomStepOf(ShortcutAction::Press));
    EXPECT_FALSE(ZoomStepOf(ShortcutAction::Close));
}

// The centre of a window on the real screen, in twips at 100 %.
double CentreAcross(const Window& window) {
    return (window.Left() + window.Width() / 2) * window.App().ZoomPercent() / 100;
}

TEST(Zoom, WindowsKeepTheirCentresAndStayOnTheScreen) {
    EveryWindow all;
    Application& app = all.app;
    Window corner(app, "Corner");
    corner.Move(app.ScreenWidth() - 3000, app.ScreenHeight() - 3000, 3000, 3000);
    Window unplaced(app, "Unplaced");
    unplaced.Move(0, 0, 3000, 3000);
    int notices = 0;
    app.OnZoom = [&] { ++notices; };

    const Window* misc = all.Named("Form3");
    ASSERT_NE(misc, nullptr);
    const double miscCentre = CentreAcross(*misc);
    ZoomWindows(app, ZoomStep::In);
    EXPECT_EQ(app.ZoomPercent(), 125);
    EXPECT_EQ(notices, 1);
    // The screen as the windows measure it shrinks by the zoom.
    EXPECT_DOUBLE_EQ(app.ScreenWidth(), Application::kDefaultScreenWidth / 1.25);
    EXPECT_DOUBLE_EQ(app.ScreenHeight(), Application::kDefaultScreenHeight / 1.25);
    EXPECT_NEAR(CentreAcross(*misc), miscCentre, 1e-9);
    // A window at the screen's corner is moved back so that it ends at the screen's edges.
    EXPECT_DOUBLE_EQ(corner.Left() + corner.Width(), app.ScreenWidth());
    EXPECT_DOUBLE_EQ(corner.Top() + corner.Height(), app.ScreenHeight());
    // An edge never placed stays so: the binding centres it.
    EXPECT_EQ(unplaced.Left(), 0);
    EXPECT_EQ(unplaced.Top(), 0);

    for (int i = 0; i < 6; ++i) ZoomWindows(app, ZoomStep::In);
    EXPECT_EQ(app.ZoomPercent(), 200);
    EXPECT_EQ(notices, 4);
    // On the screen where it fits; one larger than the screen starts at its top or left edge (the
    // incentives window is taller than a 1080-pixel screen at 200 %).
    const auto onScreen = [](double edge, double length, double screen) {
        if (edge == 0) return true;
        if (length > screen) return edge == 15;
        return edge > 0 && edge + length <= screen + 1e-9;
    };
    for (const Window* window : app.Windows()) {
        SCOPED_TRACE(window->Name());
        EXPECT_TRUE(onScreen(window->Left(), window->Width(), app.ScreenWidth())) << window->Left();
        EXPECT_TRUE(onScreen(window->Top(), window->Height(), app.ScreenHeight())) << window->Top();
    }

    ZoomWindows(app, ZoomStep::Reset);
    EXPECT_EQ(app.ZoomPercent(), 100);
    EXPECT_EQ(notices, 5);
    EXPECT_NEAR(CentreAcross(*misc), miscCentre, 1e-9);
    // Nothing more to do at 100 %: no notice.
    ZoomWindows(app, ZoomStep::Out);
    EXPECT_EQ(notices, 5);
}

TEST(Zoom, AWindowOpenedZoomedIsCentredOnTheRealScreen) {
    Application app;
    FakeServices fakes{DateTime{2026, 12, 22, 10, 15, 5, 0}};
    Program program{app, fakes.services};
    program.Start();
    ZoomWindows(app, ZoomStep::In);
    ZoomWindows(app, ZoomStep::In);
    ASSERT_EQ(app.ZoomPercent(), 150);
    program.ShowMiscScales();
    const Window* misc = nullptr;
    for (const Window* window : app.Windows()) {
        if (window->Name() == "Form3") misc = window;
    }
    ASSERT_NE(misc, nullptr);
    EXPECT_NEAR(CentreAcross(*misc), Application::kDefaultScreenWidth / 2, 1);
}

}  // namespace
}  // namespace zanbarud::testing
