#pragma once

#include <string>
#include <string_view>

namespace zanbarud {

// The percentage panel (Frame10): the basic salary with additions and deductions, each a percentage of
// the rank's first-step salary, a percentage of the basic salary or a fixed amount, plus the
// cost-of-living allowance of the selected step.
//
// Cells, each read with ParseNumber:
//   Basic       TextHsab(0)  written by the step selection, may be typed over
//   CostOfLiving Label2(20)  the allowance of the selected step; typing a basic salary does not change it
//   FirstSalary Label3(14)   hidden; the first step's basic salary of the selected rank
//   additions:  TextHsab(1) % of first step, TextHsab(2) % of basic, TextHsab(5) fixed amount
//   deductions: TextHsab(3) % of first step, TextHsab(4) % of basic, TextHsab(6) fixed amount
//
// Recompute on the change of any TextHsab and write the results in the order TextHsab(9), (10), (8),
// (7), (11). Each write raises that field's change again; as the results depend only on the input
// cells, the nested recomputation writes the same texts and the chain stops there.
// The step selection writes Label2(20), then Label3(14), and only then TextHsab(0), so the change of
// TextHsab(0) already sees the new first-step salary. Where TextHsab(0) keeps its text (another rank
// with the same basic salary) no change is raised, so the step selection must then recompute directly;
// a change of the cost-of-living rate recomputes directly as well.
struct PercentageInputs {
    double Basic = 0;                    // B
    double CostOfLiving = 0;             // C
    double FirstSalary = 0;              // F
    double FirstSalaryAdditionPct = 0;   // p1, TextHsab(1)
    double BasicAdditionPct = 0;         // p2, TextHsab(2)
    double FirstSalaryDeductionPct = 0;  // p3, TextHsab(3)
    double BasicDeductionPct = 0;        // p4, TextHsab(4)
    double FixedAddition = 0;            // A, TextHsab(5)
    double FixedDeduction = 0;           // D, TextHsab(6)
};
struct PercentageCalculator {
    std::string FirstSalaryAddition;   // TextHsab(8)
    std::string BasicAddition;         // TextHsab(7)
    std::string FirstSalaryDeduction;  // TextHsab(9)
    std::string BasicDeduction;        // TextHsab(10)
    std::string Net;                   // TextHsab(11): no retirement deduction, no transport
};
PercentageCalculator ComputePercentages(const PercentageInputs& in);

}  // namespace zanbarud
