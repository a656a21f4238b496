/*
 * Checks how a net salary is built from a basic salary, an allowance, percentage additions and
 * deductions, and fixed amounts. Both tests run a table through ComputePercentages and hand the
 * result to ExpectShows, which compares five shown texts. One table holds ordinary figures and
 * rounding, the other figures near the limit of a double.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calculators/percentages_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

const double kHuge = std::numeric_limits<double>::max();

// Inputs go by position: basic, allowance, first-step salary, addition percentages on first-step
// and basic salary, the two deduction percentages in the same order, then the fixed addition and
// fixed deduction.
struct PercentageCase {
    const char* name;
    PercentageInputs in;
    PercentageCalculator expected;
};

// A failure is reported at a line in here, not at the table row, so the name is what identifies
// the case. EXPECT instead of ASSERT lets one run show all the differing fields.
void ExpectShows(const PercentageCalculator& got, const PercentageCalculator& expected, const char* name) {
    EXPECT_EQ(got.FirstSalaryAddition, expected.FirstSalaryAddition) << name;
    EXPECT_EQ(got.BasicAddition, expected.BasicAddition) << name;
    EXPECT_EQ(got.FirstSalaryDeduction, expected.FirstSalaryDeduction) << name;
    EXPECT_EQ(got.BasicDeduction, expected.BasicDeduction) << name;
    EXPECT_EQ(got.Net, expected.Net) << name;
}

TEST(ComputePercentages, BasicPlusAllowanceAndAdditionsLessDeductions) {
    // B 5450, C 545 (10 %), F 4390 unless a row says otherwise.
    const PercentageCase cases[] = {
        {"every kind of addition and deduction",
         {5450, 545, 4390, 5, 10, 2, 1, 100, 50},
         {"219.5", "545", "87.8", "54.5", "6667.2"}},
        {"nothing entered: basic plus allowance",
         {5450, 545, 4390, 0, 0, 0, 0, 0, 0},
         {"0", "0", "0", "0", "5995"}},
        {"a typed basic salary of 6000 moves the basic amounts, not the allowance",
         {6000, 545, 4390, 5, 10, 2, 1, 100, 50},
         {"219.5", "600", "87.8", "60", "7266.7"}},
        {"another rank's first-step salary moves the first-step amounts",
         {5450, 545, 5000, 5, 10, 2, 1, 100, 50},
         {"250", "545", "100", "54.5", "6685.5"}},
        {"amounts are rounded to the cent before the totals",
         {5450, 545, 4390, 0.333, 0.333, 0, 0, 0, 0},
         {"14.62", "18.15", "0", "0", "6027.77"}},
        // The additions total, 2187810377973.705, reads back from its text as 2187810377973.7 before the
        // net is formed; the unrounded totals would give a net of 2187810375097.38.
        {"the totals go through their 15-digit texts",
         {2187810373377.67, 21.49, 0, 0, 0, 0, 0, 4596.035, 2897.816},
         {"0", "0", "0", "0", "2187810375097.37"}},
        {"deductions may exceed the salary",
         {1000, 0, 1000, 0, 0, 0, 0, 0, 5000},
         {"0", "0", "0", "0", "-4000"}},
    };
    for (const PercentageCase& c : cases) ExpectShows(ComputePercentages(c.in), c.expected, c.name);
}

TEST(ComputePercentages, HugeTypedFiguresShowTheErrorTextInsteadOfAPlausibleNet) {
    // An amount that overflows shows the error itself and passes it on to the net, while amounts
    // at 0 % stay "0". In the equal-amounts row neighbouring doubles lie about 2e292 apart, so
    // 5995 vanishes and the two sides cancel to 0.
    const PercentageCase cases[] = {
        {"huge first-step percentage",
         {5450, 545, 4390, kHuge, 0, 0, 0, 0, 0},
         {"خطأ", "0", "0", "0", "خطأ"}},
        {"huge deduction percentage", {5450, 545, 4390, 0, 0, 0, kHuge, 0, 0}, {"0", "0", "0", "خطأ", "خطأ"}},
        {"equal huge fixed amounts: the salary is lost in the precision, the net stays a number",
         {5450, 545, 4390, 0, 0, 0, 0, kHuge, kHuge},
         {"0", "0", "0", "0", "0"}},
        {"huge basic and huge addition overflow the total",
         {kHuge, 545, 4390, 0, 0, 0, 0, kHuge, 0},
         {"0", "0", "0", "0", "خطأ"}},
    };
    for (const PercentageCase& c : cases) ExpectShows(ComputePercentages(c.in), c.expected, c.name);
}

}  // namespace
}  // namespace zanbarud
