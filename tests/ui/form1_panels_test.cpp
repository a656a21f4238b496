/*
 * Drives the moving and highlighted parts of the main window: the eight panels behind the Option1
 * buttons, the Frame9 drawer, the clock line, the layout button and the pointer highlights. Time
 * moves by hand: a test clicks, then calls Tick or Ticks and reads the positions in between.
 * Form1PanelsTest first runs Timer1 to its end, because the start-up slide uses the same timer as
 * the panels and would mix with their slides. The fit-to-screen test builds its own window for
 * each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "form1_test_fixture.hpp"

namespace zanbarud::testing {
namespace {

class Form1PanelsTest : public Form1Test {
  protected:
    void SetUp() override { Ticks("Timer1", 100); }  // the start-up slide has ended
};

// One panel and its slide. The resting place is (5000 − width) / 2, and the tick count follows
// from the distance: Frame2 goes from −2655 to 1172.5, which is 3827.5 in steps of 300, so the
// 13th tick would reach 1245 and the frame rests at 1172.5 instead.
struct SlideCase {
    int button;
    const char* frame;
    double width;
    double resting;
    int ticks;
    friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.frame; }
};

class Form1SlideTest : public Form1PanelsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Form1SlideTest, ChosenPanelSlidesInStepsOfThreeHundredAndRestsCentred) {
    const SlideCase& c = GetParam();
    Click(IndexedName("Option1", c.button));
    // The choice counts as made at the click, before the frame has moved; the frame then waits
    // just outside the left edge.
    EXPECT_EQ(form.CurrentPanelIndex(), c.button);
    auto& frame = Get<Frame>(c.frame);
    EXPECT_EQ(frame.Width(), c.width);
    EXPECT_EQ(frame.Left(), -c.width);
    ASSERT_TRUE(Get<Timer>("Timer1").Enabled());
    Get<Timer>("Timer1").Tick();
    EXPECT_EQ(frame.Left(), -c.width + 300);
    // One tick was already given by hand, hence the + 1. Ticks returns the number of ticks the
    // timer used, with 100 as the upper limit.
    EXPECT_EQ(Ticks("Timer1", 100) + 1, c.ticks);
    EXPECT_EQ(frame.Left(), c.resting);
    // Every other frame stays out of view.
    for (const char* other :
         {"Frame2", "Frame3", "Frame4", "Frame16", "Frame7", "Frame8", "Frame10", "Frame11"}) {
        if (std::string(other) == c.frame) continue;
        // A frame out of view is parked at minus its own width, so its right edge lies at 0.
        EXPECT_EQ(Get<Frame>(other).Left(), -Get<Frame>(other).Width()) << other;
    }
}

// Frame7 and Frame8 lie on either side of a step limit: 1112.5 + 2775 = 3887.5 fits in 13 steps
// (3900), while 1052.5 + 2895 = 3947.5 needs a 14th.
INSTANTIATE_TEST_SUITE_P(
    Panels, Form1SlideTest,
    ::testing::Values(SlideCase{0, "Frame2", 2655, 1172.5, 13}, SlideCase{1, "Frame3", 2655, 1172.5, 13},
                      SlideCase{2, "Frame4", 2655, 1172.5, 13}, SlideCase{3, "Frame16", 3615, 692.5, 15},
                      SlideCase{4, "Frame7", 2775, 1112.5, 13}, SlideCase{5, "Frame8", 2895, 1052.5, 14},
                      SlideCase{6, "Frame10", 3735, 632.5, 15}, SlideCase{7, "Frame11", 2655, 1172.5, 13}));

TEST_F(Form1PanelsTest, NewChoiceDuringASlideSendsTheHalfShownFrameOut) {
    Click("Option1(6)");
    // Seven ticks bring Frame10 from −3735 to −1635, short of its resting place 632.5, so the
    // slide is still under way.
    for (int i = 0; i < 7; ++i) Get<Timer>("Timer1").Tick();
    ASSERT_GT(Get<Frame>("Frame10").Left(), -3735);
    Click("Option1(3)");
    // The frame goes out at the click itself, with no tick in between; the timer then has to move
    // Frame16 alone.
    EXPECT_EQ(Get<Frame>("Frame10").Left(), -3735);
    Ticks("Timer1", 100);
    EXPECT_EQ(Get<Frame>("Frame16").Left(), 692.5);
    EXPECT_EQ(Get<Frame>("Frame10").Left(), -3735);
}

// The panel open before sector and scale change, and the panel expected afterwards. The two are
// equal where the panel is still available; otherwise panelAfter is 3, the percent panel.
struct AvailabilityCase {
    int panelShown;
    const char* sector;
    const char* scale;
    int panelAfter;
    friend void PrintTo(const AvailabilityCase& c, std::ostream* os) {
        *os << "panel " << c.panelShown << " then " << c.scale;
    }
};

class Form1AvailabilityTest : public Form1PanelsTest,
                              public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Form1AvailabilityTest, UnavailablePanelGivesWayToThePercentPanel) {
    const AvailabilityCase& c = GetParam();
    Click(IndexedName("Option1", c.panelShown));
    Ticks("Timer1", 100);
    // The sector comes first, because choosing it refills the scales and selects the first of
    // them.
    Choose("Combo3", c.sector);
    Choose("Combo1", c.scale);
    EXPECT_EQ(form.CurrentPanelIndex(), c.panelAfter);
    EXPECT_TRUE(Get<OptionButton>(IndexedName("Option1", c.panelAfter)).Value());
    Ticks("Timer1", 100);
    // Indexed by the Option1 number, so the order here must match the buttons.
    const char* frames[] = {"Frame2", "Frame3", "Frame4",  "Frame16",
                            "Frame7", "Frame8", "Frame10", "Frame11"};
    const auto& frame = Get<Frame>(frames[c.panelAfter]);
    EXPECT_EQ(frame.Left(), (5000 - frame.Width()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Rules, Form1AvailabilityTest,
                         ::testing::Values(AvailabilityCase{5, "العسكري", "الضباط", 3},
                                           AvailabilityCase{4, "الصحي", "صيدلي", 3},
                                           AvailabilityCase{4, "تعليم", "هيئة تدريس", 3},
                                           AvailabilityCase{4, "تعليم", "كادر المدرسين", 4},
                                           AvailabilityCase{5, "الصحي", "طبيب مقيم", 5},
                                           AvailabilityCase{0, "العسكري", "الأفراد", 0}));

// One frame serves several kinds of scale. A change of scale or sector swaps the picture inside it
// while panel 4 stays current, so the user is not sent to another panel.
TEST_F(Form1PanelsTest, GratuityFrameShowsTheSubPanelOfTheScale) {
    Click("Option1(4)");
    EXPECT_TRUE(Get<Picture>("Picture1").Visible());
    EXPECT_FALSE(Get<Picture>("Picture2").Visible());
    Choose("Combo1", "عمـال");
    EXPECT_EQ(form.CurrentPanelIndex(), 4);
    EXPECT_TRUE(Get<Picture>("Picture2").Visible());
    EXPECT_FALSE(Get<Picture>("Picture1").Visible());
    Choose("Combo3", "تعليم");
    EXPECT_TRUE(Get<Picture>("Picture3").Visible());
}

TEST_F(Form1PanelsTest, DrawerSlidesToTheWindowEdgeAndClosesAtOnce) {
    auto& drawer = Get<Frame>("Frame9");
    EXPECT_EQ(drawer.Left(), -5775);
    auto& openTab = Get<Picture>("Image2(1)");
    auto& closeTab = Get<Picture>("Image2(0)");
    // The two tabs trade places by z-order: the one with the higher value is in front, so a closed
    // drawer offers the open tab and an open drawer the close tab.
    EXPECT_GT(openTab.ZOrder(), closeTab.ZOrder());
    EXPECT_EQ(openTab.ToolTip(), "فتح البدلات والمكافآت");

    Click("Image2(1)");
    EXPECT_GT(closeTab.ZOrder(), openTab.ZOrder());
    // The open drawer has to lie over a panel frame, Frame5 and the panel buttons, or they would
    // be drawn on top of it.
    for (const char* name : {"Frame16", "Frame5", "Option1(0)"}) {
        EXPECT_GT(drawer.ZOrder(), Get<Control>(name).ZOrder()) << name;
    }
    // −5775 + 19 × 300 = −75; the 20th step reaches 225, above 200, and is pulled back to 0.
    auto& timer2 = Get<Timer>("Timer2");
    for (int i = 0; i < 19; ++i) timer2.Tick();
    EXPECT_EQ(drawer.Left(), -75);
    // The 20th tick also stops the timer, so of the 100 ticks offered just one is used.
    EXPECT_EQ(Ticks("Timer2", 100), 1);
    EXPECT_EQ(drawer.Left(), 0);
    EXPECT_FALSE(timer2.Enabled());

    Click("Image2(0)");
    // Closing takes no slide and parks the drawer at −5800, which is 25 further left than its
    // −5775 at start-up.
    EXPECT_EQ(drawer.Left(), -5800);
    EXPECT_GT(openTab.ZOrder(), closeTab.ZOrder());
}

TEST_F(Form1PanelsTest, DrawerClosedDuringItsSlideStaysClosed) {
    Click("Image2(1)");
    // Five ticks leave the drawer at −4275. Closing must also stop Timer2, as the zero ticks
    // counted below show; a timer still running would bring the drawer back in.
    for (int i = 0; i < 5; ++i) Get<Timer>("Timer2").Tick();
    Click("Image2(0)");
    EXPECT_EQ(Ticks("Timer2", 100), 0);
    EXPECT_EQ(Get<Frame>("Frame9").Left(), -5800);
}

// A moment and the two-line text expected for it. The cases lie on both sides of the switch:
// second 30 is still Hijri, 31 is Gregorian, and second 0 of the next minute is Hijri again.
struct ClockCase {
    DateTime at;
    const char* line;
    friend void PrintTo(const ClockCase& c, std::ostream* os) {
        *os << c.at.hour << ":" << c.at.minute << ":" << c.at.second;
    }
};

class Form1ClockTest : public Form1PanelsTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Form1ClockTest, HijriDuringTheFirstHalfMinuteGregorianAfter) {
    services.clock.Set(GetParam().at);
    Get<Timer>("Timer3").Tick();
    EXPECT_EQ(Shown("Label9"), GetParam().line);
}

// The hour has no leading zero (9:05:07), while minutes and seconds have two digits; noon counts
// as afternoon.
INSTANTIATE_TEST_SUITE_P(
    Seconds, Form1ClockTest,
    ::testing::Values(ClockCase{DateTime{2026, 12, 22, 12, 0, 30}, "الثلاثاء - 1448/07/13\r\n12:00:30 م"},
                      ClockCase{DateTime{2026, 12, 22, 12, 0, 31}, "الثلاثاء - 2026/12/22\r\n12:00:31 م"},
                      ClockCase{DateTime{2026, 12, 22, 12, 0, 59}, "الثلاثاء - 2026/12/22\r\n12:00:59 م"},
                      ClockCase{DateTime{2026, 12, 22, 12, 1, 0}, "الثلاثاء - 1448/07/13\r\n12:01:00 م"},
                      ClockCase{DateTime{2026, 12, 22, 9, 5, 7}, "الثلاثاء - 1448/07/13\r\n9:05:07 ص"}));

TEST_F(Form1PanelsTest, ClockLeavesTheCalendarChoiceWhereItsLastTickPutIt) {
    services.clock.Set(DateTime{2026, 12, 22, 12, 0, 45});
    Get<Timer>("Timer3").Tick();
    // The tick selects the calendar it needs in the shared calendar service and does not put an
    // earlier choice back, so whoever uses the service next finds Gregorian here.
    EXPECT_EQ(services.calendar.Selected(), CalendarKind::Gregorian);
}

TEST_F(Form1PanelsTest, LayoutButtonSwitchesNarrowAndBackCentredOnTheScreen) {
    auto& picture4 = Get<Picture>("Picture4");
    Click("Command4");
    EXPECT_EQ(Shown("Command4"), "<<");
    EXPECT_EQ(form.Width(), 5775);
    EXPECT_EQ(picture4.Left(), 0);
    EXPECT_GT(picture4.ZOrder(), Get<Control>("Frame5").ZOrder());
    // The half twip is kept when the difference is odd: 28800 − 5775 = 23025, and its half is
    // 11512.5.
    EXPECT_EQ(form.Left(), (28800 - 5775) / 2.0);

    Click("Command4");
    EXPECT_EQ(Shown("Command4"), ">>");
    EXPECT_EQ(form.Width(), 10110);
    EXPECT_EQ(picture4.Left(), 4320);
    EXPECT_LT(picture4.ZOrder(), Get<Control>("Frame5").ZOrder());
    EXPECT_EQ(form.Left(), (28800 - 10110) / 2.0);

    // 20000.6 − 5775 = 14225.6, which rounds to 14226 and puts the window at 7113; without the
    // rounding it would stand at 7112.8.
    app.SetScreenWidth(20000.6);
    Click("Command4");
    // The difference is rounded to whole twips before it is halved.
    EXPECT_EQ(form.Left(), 14226 / 2.0);
}

// Where the window runs: a screen narrower than the full layout starts it narrow, centred; a platform without
// a system calculator disables that icon and says why; anything else leaves the window as it started.
TEST(Form1FitScreenTest, NarrowScreenStartsNarrowAndNoCalculatorDisablesItsIcon) {
    struct Case {
        double screenWidth;
        bool calculator;
        double width;
        const char* layoutButton;
    };
    // 10110 and 10109 are the two sides of the limit: a screen exactly as wide as the full layout
    // keeps it. The calculator is left out once on a narrow and once on a wide screen, as the two
    // rules do not depend on each other.
    for (const Case& c :
         {Case{28800, true, 10110, ">>"}, Case{10110, true, 10110, ">>"}, Case{10109, true, 5775, "<<"},
          Case{6300, false, 5775, "<<"}, Case{28800, false, 10110, ">>"}}) {
        SCOPED_TRACE(::testing::Message() << c.screenWidth << (c.calculator ? " with" : " without"));
        // A new window for each case, because FitScreen changes the layout and the icon that the
        // next case must find untouched.
        Form1Harness h;
        h.app.SetScreenWidth(c.screenWidth);
        // Copied before the call, since FitScreen may replace the text.
        const std::string tooltip(h.Get<Picture>("Image6").ToolTip());
        h.form.FitScreen(c.screenWidth, c.calculator);
        EXPECT_EQ(h.form.Width(), c.width);
        EXPECT_EQ(h.Shown("Command4"), c.layoutButton);
        // A screen of 6300, for example, gives (6300 − 5775) / 2 = 262.5.
        if (c.width != 10110) {
            EXPECT_EQ(h.form.Left(), std::round(c.screenWidth - c.width) / 2);
        }
        EXPECT_EQ(h.Get<Picture>("Image6").Enabled(), c.calculator);
        EXPECT_EQ(h.Get<Picture>("Image6").ToolTip(),
                  c.calculator ? tooltip : std::string("لا توجد حاسبة للنظام في المتصفح"));
    }
}

TEST_F(Form1PanelsTest, PanelButtonHighlightMovesOnlyAfterCrossingTheWindow) {
    auto& shape7 = Get<Shape>("Shape7");
    auto& first = Get<OptionButton>("Option1(0)");
    auto& second = Get<OptionButton>("Option1(1)");
    EXPECT_FALSE(shape7.Visible());

    first.MouseMove();
    EXPECT_TRUE(shape7.Visible());
    EXPECT_GT(shape7.ZOrder(), first.ZOrder());
    EXPECT_EQ(first.BackColor(), (Rgb{226, 238, 252}));
    EXPECT_EQ(shape7.Top(), first.Top());
    EXPECT_EQ(shape7.Width(), first.Width());

    // Going straight from one button to the next leaves the highlight on the first: while it is
    // showing, the other button does not take it.
    second.MouseMove();
    EXPECT_EQ(shape7.Top(), first.Top());
    EXPECT_EQ(second.BackColor(), (Rgb{241, 244, 252}));

    // Crossing the form hides the shape and restores the colour, which frees the highlight for the
    // second button.
    form.MouseMove();
    EXPECT_FALSE(shape7.Visible());
    EXPECT_EQ(first.BackColor(), (Rgb{241, 244, 252}));
    second.MouseMove();
    EXPECT_EQ(shape7.Top(), second.Top());
    EXPECT_EQ(second.BackColor(), (Rgb{226, 238, 252}));
}

TEST_F(Form1PanelsTest, IconAndLinkHighlightsGoWhenThePointerLeaves) {
    auto& shape6 = Get<Shape>("Shape6");
    for (const char* icon : {"Image3", "Image4", "Image5", "Image6", "Image7"}) {
        auto& picture = Get<Picture>(icon);
        picture.MouseMove();
        EXPECT_TRUE(shape6.Visible()) << icon;
        EXPECT_GT(shape6.ZOrder(), picture.ZOrder()) << icon;
        EXPECT_EQ(shape6.Left(), picture.Left()) << icon;
        EXPECT_EQ(shape6.Height(), picture.Height()) << icon;
        // One shape marks icons and links alike, so it is cleared before the next one is tried.
        // Moving over Picture4 clears it here; for the links below the form itself does.
        Get<Picture>("Picture4").MouseMove();
        EXPECT_FALSE(shape6.Visible()) << icon;
    }
    for (const char* link : {"Label30", "Label31"}) {
        auto& label = Get<Label>(link);
        label.MouseMove();
        EXPECT_TRUE(label.GetFont().underline) << link;
        EXPECT_EQ(label.ForeColor(), (Rgb{0, 0, 192})) << link;
        EXPECT_EQ(shape6.Left(), label.Left()) << link;
        EXPECT_TRUE(shape6.Visible()) << link;
        form.MouseMove();
        EXPECT_FALSE(label.GetFont().underline) << link;
        EXPECT_EQ(label.ForeColor(), (Rgb{0, 0, 0})) << link;
        EXPECT_FALSE(shape6.Visible()) << link;
    }
}

TEST_F(Form1PanelsTest, PanelButtonWritesTheGratuityTotalUnrounded) {
    Choose("Combo2", "المرتبة السادسة");
    ClickStep(5);
    Get<TextBox>("Text4").UserSetText("20");
    // The total is 16350 + 3633.33. Typing shows it with two decimals, while choosing the panel
    // writes it again with 15 significant digits. The rounded text is asserted first, so that the
    // change can be put down to the click.
    ASSERT_EQ(Shown("Label24"), "19983.33");
    Click("Option1(4)");
    EXPECT_EQ(Shown("Label24"), "19983.3333333333");
}

}  // namespace
}  // namespace zanbarud::testing
