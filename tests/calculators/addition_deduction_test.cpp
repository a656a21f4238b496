/*
 * Checks the addition and deduction panel on two levels. FillPanel runs the calculator functions
 * in the panel's order and passes the text of each cell on to the result, so rounding in one cell
 * is carried into the next. The other tests call the text functions directly, with cells that the
 * panel run would not produce, such as an outdated absence figure or an error text. Figures are
 * compared as the exact text shown.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculators/addition_deduction_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

// The largest finite double: it can be formatted and read back, but adding it to itself or
// multiplying it by more than 1 overflows to infinity.
const double kHuge = std::numeric_limits<double>::max();
constexpr FixedAmountMode kAdd = FixedAmountMode::Add;
constexpr FixedAmountMode kDeduct = FixedAmountMode::Deduct;

// The panel's cells after a step is chosen in the visible ladder: every handler has run once.
struct PanelInputs {
    double FirstSalary;          // F
    double Basic;                // b
    double Transport;            // T
    double NetWithCostOfLiving;  // NC, Label2(18)
    double FirstSalaryPct;       // p1, Text8
    double BasicPct;             // p2, Text9
    double FixedAmount;          // K, Text11
    FixedAmountMode Mode;
    double AbsenceDays;  // Combo11
};
// Serves both as what FillPanel returns and as the expected values of a case, in the order the
// cells are filled.
struct PanelCells {
    std::string FirstSalaryAmount;  // Text7
    std::string BasicAmount;        // Text15
    std::string AbsenceDeduction;   // Text12
    std::string Result;             // Text16
};

// The handlers in the panel's order, each writing its cell as text for the result to read back.
PanelCells FillPanel(const PanelInputs& in) {
    PanelCells out;
    out.FirstSalaryAmount = PercentAmountText(in.FirstSalary, in.FirstSalaryPct);
    out.BasicAmount = PercentAmountText(in.Basic, in.BasicPct);
    out.AbsenceDeduction = AbsenceDeductionText(in.Basic, in.Transport, in.AbsenceDays);
    // The result is computed from text cells, so the two numeric inputs are turned into text as
    // well.
    const std::string fixedAmount = FormatNumber(in.FixedAmount);
    const std::string net = FormatNumber(in.NetWithCostOfLiving);
    // Initialised by position: the two percentage amounts, the fixed amount with its mode, the
    // net, then the absence deduction. Most of these are plain text, so two swapped cells would
    // still compile.
    out.Result = AdditionDeductionResultText(
        {out.FirstSalaryAmount, out.BasicAmount, fixedAmount, in.Mode, net, out.AbsenceDeduction});
    return out;
}

struct AdditionCase {
    const char* name;
    PanelInputs in;
    PanelCells expected;
};

TEST(AdditionDeductionPanel, PercentagesAddedFixedAmountEitherWayAbsenceDeducted) {
    // F 4390, b 5450, T 600, NC 6104.5 (net 5559.5 with 10 %).
    const AdditionCase cases[] = {
        {"fixed amount added",
         {4390, 5450, 600, 6104.5, 5, 10, 100, kAdd, 3},
         {"219.5", "545", "605", "6364"}},
        {"fixed amount deducted",
         {4390, 5450, 600, 6104.5, 5, 10, 100, kDeduct, 3},
         {"219.5", "545", "605", "6164"}},
        {"amounts are not rounded",
         {4390, 5450, 600, 6104.5, 2.5, 7.5, 0, kAdd, 0},
         {"109.75", "408.75", "0", "6623"}},
        {"unrounded amounts, rounded result",
         {4390, 5450, 600, 6104.5, 0.333, 0, 100, kAdd, 3},
         {"14.6187", "0", "605", "5614.12"}},
        {"an emptied percentage reads 0",
         {4390, 5450, 600, 6104.5, 0, 10, 100, kAdd, 3},
         {"0", "545", "605", "6144.5"}},
        {"one absent day", {4390, 5450, 600, 6104.5, 0, 0, 0, kAdd, 1}, {"0", "0", "201.67", "5902.83"}},
        {"a whole month absent", {4390, 5450, 600, 6104.5, 0, 0, 0, kAdd, 30}, {"0", "0", "6050", "54.5"}},
        {"nothing entered: the net with allowance",
         {4390, 5450, 600, 6104.5, 0, 0, 0, kDeduct, 0},
         {"0", "0", "0", "6104.5"}},
    };
    for (const AdditionCase& c : cases) {
        const PanelCells got = FillPanel(c.in);
        EXPECT_EQ(got.FirstSalaryAmount, c.expected.FirstSalaryAmount) << c.name;
        EXPECT_EQ(got.BasicAmount, c.expected.BasicAmount) << c.name;
        EXPECT_EQ(got.AbsenceDeduction, c.expected.AbsenceDeduction) << c.name;
        EXPECT_EQ(got.Result, c.expected.Result) << c.name;
    }
}

TEST(AdditionDeductionResultText, UsesTheCellsAsTheyStandIncludingAnOldAbsenceFigure) {
    struct Case {
        const char* name;
        AdditionDeductionCells cells;
        const char* expected;
    };
    // With the old absence figure the result is 6650 + 219.5 + 600 + 100 − 605 = 6964.5; the 605
    // is taken as it stands and not worked out again. "1.5.5" reads as 1.5, up to its second
    // point, so 100 − 1.5 = 98.5.
    const Case cases[] = {
        {"add", {"219.5", "545", "100", kAdd, "6104.5", "605"}, "6364"},
        {"deduct", {"219.5", "545", "100", kDeduct, "6104.5", "605"}, "6164"},
        // A step chosen from code leaves the absence figure of the previous step in Text12.
        {"new step, old absence figure", {"219.5", "600", "100", kAdd, "6650", "605"}, "6964.5"},
        {"unrounded amount cell", {"14.6187", "0", "100", kAdd, "6104.5", "605"}, "5614.12"},
        {"empty cells read 0", {"", "", "", kAdd, "", ""}, "0"},
        {"fixed amount with two points", {"0", "0", "1.5.5", kDeduct, "100", "0"}, "98.5"},
        {"an error cell gives the error, not a plausible figure",
         {"خطأ", "545", "100", kAdd, "6104.5", "605"},
         "خطأ"},
    };
    for (const Case& c : cases) EXPECT_EQ(AdditionDeductionResultText(c.cells), c.expected) << c.name;
}

TEST(SettledResultText, RoundsWhatWasWrittenAndFindsNothingToChangeTheSecondTime) {
    // 0.125 lies exactly halfway and goes to the even digit, 0.12 and not 0.13. An empty cell
    // settles to 0, while the error text passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"6364", "6364"}, {"5614.1187", "5614.12"}, {"0.125", "0.12"}, {"-3.456", "-3.46"},
        {"", "0"},        {"خطأ", "خطأ"},
    };
    for (const auto& [written, settled] : cases) {
        EXPECT_EQ(SettledResultText(written), settled) << written;
        // Settling the settled text must give the same text, or the cell would change again each
        // time it is settled.
        EXPECT_EQ(SettledResultText(settled), settled) << written;
    }
}

TEST(PercentAmountText, BaseOverHundredTimesPercentUnrounded) {
    EXPECT_EQ(PercentAmountText(4390, 5), "219.5");
    EXPECT_EQ(PercentAmountText(5450, 7.5), "408.75");
    EXPECT_EQ(PercentAmountText(4390, 0.333), "14.6187");
    // 43.9 times the largest double overflows, and the cell shows the error text instead of an
    // infinity.
    EXPECT_EQ(PercentAmountText(4390, kHuge), kNotANumberText);
}

TEST(AbsenceDeductionText, AThirtiethOfBasicPlusTransportPerDayRounded) {
    EXPECT_EQ(AbsenceDeductionText(5450, 600, 3), "605");
    EXPECT_EQ(AbsenceDeductionText(5450, 600, 1), "201.67");
    EXPECT_EQ(AbsenceDeductionText(5450, 600, 0), "0");
    // The sum of basic and transport already overflows here, before the division by 30 could bring
    // it back into range.
    EXPECT_EQ(AbsenceDeductionText(kHuge, kHuge, 30), kNotANumberText);
}

TEST(AdditionDeductionPanel, HugeTypedFiguresNeverShowInfinity) {
    // The percentage amount overflows in its own cell, and the result takes the error over from
    // that text.
    const PanelCells hugePct = FillPanel({4390, 5450, 600, 6104.5, kHuge, 0, 0, kAdd, 0});
    EXPECT_EQ(hugePct.FirstSalaryAmount, kNotANumberText);
    EXPECT_EQ(hugePct.Result, kNotANumberText);

    // A huge deduction is a (very long) negative number, not an error and not "-inf".
    const PanelCells hugeDeduction = FillPanel({4390, 5450, 600, 6104.5, 0, 0, kHuge, kDeduct, 0});
    // 6104.5 is far too small to change a number of this size, so the text reads back as exactly
    // −kHuge.
    EXPECT_EQ(hugeDeduction.Result.front(), '-');
    EXPECT_EQ(ParseNumber(hugeDeduction.Result), -kHuge);

    // Net and fixed amount are each finite, but their sum is not, so only the result turns into
    // the error text.
    const PanelCells hugeAdded = FillPanel({4390, 5450, 600, kHuge, 0, 0, kHuge, kAdd, 0});
    EXPECT_EQ(hugeAdded.Result, kNotANumberText);
}

}  // namespace
}  // namespace zanbarud
