/*
 * Checks how the cost-of-living rate and its switch act on the main form. Combo12 chooses the
 * rate, and Check1 adds the allowance to the net column of the ladder. Both return the form to
 * step 1, so tests first click another step to make that visible, and click a step again before
 * reading its details. The allowance is worked out on the basic salary, not on the net.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form1_test_fixture.hpp"

namespace zanbarud::testing {
namespace {

class Form1CostOfLivingTest : public Form1Test {
  protected:
    void SetUp() override { Choose("Combo2", "المرتبة السادسة"); }

    // Rows count from 0, so row 0 is step 1: basic 4390 and net 4594.90 for the rank chosen in
    // SetUp.
    std::string NetColumn(int row) { return Get<ListBox>("List3(2)").List(row); }
};

TEST_F(Form1CostOfLivingTest, SwitchAddsTheAllowanceToTheShownNetOnly) {
    Choose("Combo12", "10%");
    ClickStep(4);
    Click("Check1");
    EXPECT_EQ(Get<CheckBox>("Check1").Value(), 1);
    // The sign tells what the next click will do: minus while the allowance is in the column, plus
    // while it is not.
    EXPECT_EQ(Shown("Check1"), "-10%");
    EXPECT_EQ(Shown("Label1(18)"), "الصافي +10%");
    EXPECT_EQ(form.StepIndex(), 0);
    // 4594.90 + 4390 × 0.10 = 5033.90.
    EXPECT_EQ(NetColumn(0), "5033.90");
    // The hidden list keeps the net without the allowance.
    EXPECT_EQ(Get<ListBox>("List1").List(0), "01\t4390\t4594.90");

    Click("Check1");
    EXPECT_EQ(Get<CheckBox>("Check1").Value(), 0);
    EXPECT_EQ(Shown("Check1"), "+10%");
    EXPECT_EQ(Shown("Label1(18)"), "الصافي ");
    EXPECT_EQ(NetColumn(0), "4594.90");
}

TEST_F(Form1CostOfLivingTest, DefaultFifteenPercentShowsInTheSwitchedLadder) {
    Click("Check1");
    EXPECT_EQ(NetColumn(0), "5253.40");
    EXPECT_EQ(Get<ListBox>("List1").List(0), "01\t4390\t4594.90");
}

struct RateCase {
    const char* rateText;
    const char* amount;       // step 5: 5450 × rate
    const char* netWithRate;  // 5559.5 + amount
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.rateText; }
};

// Deriving from the fixture above brings its SetUp along, so each rate starts from the same rank.
class Form1RateChoiceTest : public Form1CostOfLivingTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(Form1RateChoiceTest, ChoiceRewritesHeadingsAndReturnsToStepOne) {
    const RateCase& c = GetParam();
    const std::string rate = c.rateText;
    ClickStep(9);
    Choose("Combo12", rate);
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(Shown("Label2(0)"), "1");
    EXPECT_EQ(Shown("Frame12"), rate + " غلاء معيشة");
    EXPECT_EQ(Shown("Label45"), "الصافي بعدإضافة النسبة +" + rate + "بدل غلاء");
    EXPECT_EQ(Shown("Label6(25)"), "الصافي +" + rate);
    EXPECT_EQ(Shown("Label6(24)"), "الصافي + " + rate);
    // The switch stays off; its tooltip names the rate now in force.
    EXPECT_EQ(Shown("Check1"), "+" + rate);
    EXPECT_EQ(Get<CheckBox>("Check1").ToolTip(), "إضافة " + rate + " على الصافي");
    EXPECT_EQ(Shown("Label1(18)"), "الصافي ");

    // The choice went back to step 1, so step 5 has to be clicked again. At 5% it gives 5450 ×
    // 0.05 = 272.5 and 5559.5 + 272.5 = 5832.
    ClickStep(5);
    EXPECT_EQ(Shown("Label2(19)"), c.amount);
    EXPECT_EQ(Shown("Label2(20)"), c.amount);
    EXPECT_EQ(Shown("Label2(18)"), c.netWithRate);
    // The plain net stays the same at every rate; only the cells that include the allowance move.
    EXPECT_EQ(Shown("Label2(7)"), "5559.5");
}

INSTANTIATE_TEST_SUITE_P(Rates, Form1RateChoiceTest,
                         ::testing::Values(RateCase{"5%", "272.5", "5832"}, RateCase{"10%", "545", "6104.5"},
                                           RateCase{"15%", "817.5", "6377"}));

TEST_F(Form1CostOfLivingTest, ChoiceWhileSwitchedOnKeepsTheTickAndUsesTheNewRate) {
    Click("Check1");
    ClickStep(7);
    Choose("Combo12", "5%");
    EXPECT_EQ(Get<CheckBox>("Check1").Value(), 1);
    EXPECT_EQ(Shown("Check1"), "-5%");
    EXPECT_EQ(Shown("Label1(18)"), "الصافي +5%");
    EXPECT_EQ(form.StepIndex(), 0);
    // 4594.90 + 4390 × 0.05
    EXPECT_EQ(NetColumn(0), "4814.40");
    EXPECT_EQ(Shown("Frame12"), "5% غلاء معيشة");
    EXPECT_EQ(Shown("Label6(24)"), "الصافي + 5%");
}

TEST_F(Form1CostOfLivingTest, ToggleReturnsToStepOne) {
    ClickStep(12);
    Click("Check1");
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(Shown("Label2(0)"), "1");
    // Leaves step 1 again, so that switching off is tested as well as switching on.
    ClickStep(3);
    Click("Check1");
    EXPECT_EQ(form.StepIndex(), 0);
}

// The rate box offers its three entries and takes no text, so the switch's caption and the heading over the
// ladder always carry the rate in force.
TEST_F(Form1CostOfLivingTest, RateBoxTakesNoTextSoTheCaptionShowsTheRateInForce) {
    auto& combo12 = Get<ComboBox>("Combo12");
    EXPECT_EQ(combo12.Style(), ComboStyle::DropDownList);
    // The text is expected to be ignored, leaving both the shown entry and the rate at 15%.
    combo12.SetText("abc99");
    EXPECT_EQ(Shown("Combo12"), "15%");
    EXPECT_DOUBLE_EQ(form.CostOfLivingRate(), 0.15);
    Click("Check1");
    EXPECT_EQ(Shown("Check1"), "-15%");
    EXPECT_EQ(Shown("Label1(18)"), "الصافي +15%");
    EXPECT_EQ(NetColumn(0), "5253.40");
}

TEST_F(Form1CostOfLivingTest, PercentagePanelTakesTheNewAllowanceAtOnce) {
    Click("Option1(6)");
    // Choosing a rate returns to step 1, so both readings are taken at the same step and differ by
    // the rate alone. At 15% the sum would be 4390 + 658.5 = 5048.5.
    ClickStep(1);
    const std::string before = Shown("TextHsab(11)");
    Choose("Combo12", "5%");
    // B + C with no additions: 4390 + 219.5.
    EXPECT_EQ(Shown("TextHsab(11)"), "4609.5");
    EXPECT_NE(Shown("TextHsab(11)"), before);
}

}  // namespace
}  // namespace zanbarud::testing
