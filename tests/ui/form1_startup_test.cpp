#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"

namespace zanbarud::testing {
namespace {

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

TEST_F(Form1Test, StartsOnTheFirstRankOfTheCivilServiceWithItsFifteenSteps) {
    EXPECT_EQ(Shown("Combo3"), "عام");
    EXPECT_EQ(Shown("Combo1"), "موظف رسمي");
    EXPECT_EQ(Get<ListBox>("Combo2").ListCount(), 15);
    EXPECT_EQ(Shown("Combo2"), "المرتبة الاولى");

    EXPECT_EQ(Get<ListBox>("List3(0)").ListCount(), 15);
    EXPECT_EQ(Get<ListBox>("List1").ListCount(), 15);
    EXPECT_EQ(Get<ListBox>("List3(1)").List(0), "1725");
    EXPECT_EQ(Get<ListBox>("List3(0)").List(0), "01");
    EXPECT_EQ(Get<ListBox>("List3(0)").List(14), "15");
    // Step 1 is selected in the hidden list and in all three columns, and its details are shown.
    EXPECT_EQ(form.StepIndex(), 0);
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        EXPECT_EQ(Get<ListBox>(column).ListIndex(), 0) << column;
    }
    EXPECT_EQ(Shown("Label2(0)"), "1");
    EXPECT_EQ(Shown("Label2(1)"), "1725");
    EXPECT_EQ(form.Caption(), " برنامج زنبرود 4.1 - موظف رسمي (المرتبة الاولى)  الدرجة 1");
}

TEST_F(Form1Test, StartsWideWithTheListsPanelBehindAndCentred) {
    EXPECT_EQ(Shown("Command4"), ">>");
    EXPECT_EQ(form.Width(), 10110);
    EXPECT_EQ(form.Left(), (28800 - 10110) / 2.0);
    EXPECT_EQ(Get<Picture>("Picture4").Left(), 4320);
    // Sent to the back: every other control of the window lies in front of it.
    const int pictureZ = Get<Picture>("Picture4").ZOrder();
    for (const char* name : {"Frame5", "Option1(0)", "Combo12", "Frame9"}) {
        EXPECT_GT(Get<Control>(name).ZOrder(), pictureZ) << name;
    }
}

TEST_F(Form1Test, PercentPanelIsPressedAndSlidesInFromOutOfView) {
    EXPECT_EQ(form.CurrentPanelIndex(), 3);
    EXPECT_TRUE(Get<OptionButton>("Option1(3)").Value());
    for (int i = 0; i < 8; ++i) {
        if (i == 3) continue;
        EXPECT_FALSE(Get<OptionButton>(IndexedName("Option1", i)).Value()) << i;
    }
    // Every panel frame waits at Left = −width before the event loop runs.
    for (const char* name :
         {"Frame2", "Frame3", "Frame4", "Frame16", "Frame7", "Frame8", "Frame10", "Frame11"}) {
        const auto& frame = Get<Frame>(name);
        EXPECT_EQ(frame.Left(), -frame.Width()) << name;
    }
    auto& frame16 = Get<Frame>("Frame16");
    EXPECT_EQ(frame16.Left(), -3615);
    ASSERT_TRUE(Get<Timer>("Timer1").Enabled());

    // −3615 + 14 × 300 = 585 is still left of the resting place; the 15th step overshoots to 885.
    EXPECT_EQ(Ticks("Timer1", 100), 15);
    EXPECT_EQ(frame16.Left(), 692.5);
    EXPECT_FALSE(Get<Timer>("Timer1").Enabled());
}

TEST_F(Form1Test, FillsThePanelListsInTheirStartUpOrder) {
    EXPECT_EQ(Entries("Combo7"), Numbers(10, 50));
    EXPECT_EQ(Get<ComboBox>("Combo7").ListIndex(), -1);
    // The sector selection filled Combo5 and the start-up filled it again the same way.
    EXPECT_EQ(Entries("Combo5"), Numbers(1, 24));
    EXPECT_EQ(Shown("Combo5"), "1");
    EXPECT_EQ(Entries("Combo6"), Numbers(20, 40));
    EXPECT_EQ(Shown("Combo6"), "20");
    EXPECT_EQ(Entries("Combo4"), Numbers(1, 120));
    EXPECT_EQ(Shown("Combo4"), "1");
    EXPECT_EQ(Shown("Combo9"), "0");
    EXPECT_EQ(Shown("Combo10"), "0");
    EXPECT_EQ(Entries("Combo8(0)"), Numbers(0, 90));
    EXPECT_EQ(Entries("Combo8(1)"), Numbers(0, 21));
    EXPECT_EQ(Shown("Combo11"), "0");
}

TEST_F(Form1Test, ClockLineShowsTheHijriDateAndTheTime) {
    EXPECT_EQ(Shown("Label9"), "الثلاثاء - 1448/07/13\r\n12:00:00 م");
    EXPECT_TRUE(Get<Timer>("Timer3").Enabled());
    EXPECT_EQ(Get<Timer>("Timer3").Interval(), 1000);
}

TEST_F(Form1Test, TeacherButtonStartsDisabledOnTheCivilService) {
    EXPECT_FALSE(Get<CommandButton>("Command2").Enabled());
    EXPECT_TRUE(Get<OptionButton>("Option1(4)").Enabled());
    EXPECT_TRUE(Get<OptionButton>("Option1(5)").Enabled());
}

TEST_F(Form1Test, ExitIconEndsTheProgramEvenWhileAPanelSlides) {
    ASSERT_TRUE(Get<Timer>("Timer1").Enabled());
    Click("Image3");
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_TRUE(services.messages.Shown().empty());
}

struct RateDefaultCase {
    DateTime date;
    int hijriYear;
    std::string rateText;
    double rate;
    std::string switchCaption;
    friend void PrintTo(const RateDefaultCase& c, std::ostream* os) { *os << c.hijriYear; }
};

class Form1RateDefaultTest : public ::testing::TestWithParam<RateDefaultCase> {};

TEST_P(Form1RateDefaultTest, DefaultRateFollowsTheHijriYear) {
    const RateDefaultCase& c = GetParam();
    Form1Harness h(c.date);
    ASSERT_EQ(h.services.calendar.HijriYear(c.date), c.hijriYear);
    EXPECT_EQ(h.Shown("Combo12"), c.rateText);
    EXPECT_DOUBLE_EQ(h.form.CostOfLivingRate(), c.rate);
    EXPECT_EQ(h.Shown("Check1"), c.switchCaption);
    EXPECT_EQ(h.Get<CheckBox>("Check1").ToolTip(), "إضافة " + c.rateText + " على الصافي");
    EXPECT_EQ(h.Get<CheckBox>("Check1").Value(), 0);
    EXPECT_EQ(h.Shown("Frame12"), c.rateText + " غلاء معيشة");
    EXPECT_EQ(h.Shown("Label1(18)"), "الصافي ");
}

INSTANTIATE_TEST_SUITE_P(
    HijriYears, Form1RateDefaultTest,
    ::testing::Values(RateDefaultCase{DateTime{2008, 6, 1, 12, 0, 0}, 1429, "5%", 0.05, "+5%"},
                      RateDefaultCase{DateTime{2009, 6, 1, 12, 0, 0}, 1430, "10%", 0.10, "+10%"},
                      RateDefaultCase{DateTime{2025, 9, 1, 12, 0, 0}, 1447, "15%", 0.15, "+15%"},
                      RateDefaultCase{DateTime{2026, 12, 22, 12, 0, 0}, 1448, "15%", 0.15, "+15%"}));

TEST(Form1BeforeLoad, EventsOnEmptyListsChangeNothingAndNeverFail) {
    // Not loaded: every list is empty, so every handler meets ListIndex −1 and empty cells.
    Form1Harness h(DateTime{2026, 12, 22, 12, 0, 0}, false);
    for (const char* name :
         {"Combo3", "Combo1", "Combo2", "List1", "List3(0)", "List3(1)", "List3(2)", "Combo12"}) {
        h.Get<Control>(name).Click();
    }
    h.Get<ListBox>("List3(2)").ClickItem(-1);
    h.form.SelectStepAt(4);
    h.form.SelectRankAt(0);
    h.Get<CheckBox>("Check1").Click();
    h.Get<OptionButton>("Option1(6)").Click();
    h.Ticks("Timer1", 100);
    h.services.messages.QueueAnswer(true);
    h.Get<Picture>("Image5").Click();

    EXPECT_EQ(h.Shown("Label2(1)"), "");
    EXPECT_EQ(h.form.StepIndex(), -1);
    EXPECT_TRUE(h.form.LadderBasics().empty());
    // The print prints the headings of an empty ladder and nothing else.
    EXPECT_EQ(h.services.printer.Texts().size(), 4u);
}

}  // namespace
}  // namespace zanbarud::testing
