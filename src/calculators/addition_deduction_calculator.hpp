#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// The single addition or deduction panel (Frame16): the net salary with the cost-of-living allowance,
// plus a percentage of the first-step salary and a percentage of the basic salary, plus or minus a fixed
// amount, less the absence days.
//
// Cells:
//   F  first step's basic salary of the selected rank (the ladder's first entry)
//   b  Label2(1), T Label2(3), NC Label2(18)
//   p1 Text8, p2 Text9, K Text11, the option Option2(0) "add" / Option2(1) "deduct", days Combo11
//   results Text7 (p1's amount), Text15 (p2's amount), Text12 (absence), Text16 (result)
// Inputs are read with ParseNumber; result cells are read back with ReadCellFigure (cell_text.hpp).
//
// Handlers:
//   Change of Text8:  Text7  = PercentAmountText(F, p1);        then Text16 = AdditionDeductionResultText.
//   Change of Text9:  Text15 = PercentAmountText(b, p2);        then the result.
//   Change of Text11, click of either Option2:                  the result.
//   Click of Combo11: Text12 = AbsenceDeductionText(b, T, days); then the result.
//   Change of Text16: Text16 = SettledResultText(Text16) (a second write finds nothing to change).
// The result uses whatever Text12 holds: the absence deduction follows a new step only where the step
// was chosen in the visible ladder (which ends by recomputing the result and clicking Combo11); other
// step selections keep the old figure in Text12. That is why the result takes the cells as they are.

enum class FixedAmountMode {
    Add,     // Option2(0), selected at start-up
    Deduct,  // Option2(1)
};

// base / 100 × percent, not rounded: Text7 and Text15.
std::string PercentAmountText(double base, double percent);

// A thirtieth of basic plus transport for every absent day: Text12.
std::string AbsenceDeductionText(double basic, double transport, double days);

// The result from the cells as they stand. Only the fixed amount changes sign with the option.
struct AdditionDeductionCells {
    std::string_view FirstSalaryAmount;  // Text7
    std::string_view BasicAmount;        // Text15
    std::string_view FixedAmount;        // Text11
    FixedAmountMode Mode = FixedAmountMode::Add;
    std::string_view NetWithCostOfLiving;  // Label2(18)
    std::string_view AbsenceDeduction;     // Text12
};
// Text16 as it settles, rounded to the cent.
std::string AdditionDeductionResultText(const AdditionDeductionCells& cells);

// The change handler of Text16 rounds whatever was written there.
std::string SettledResultText(std::string_view written);

// Combo11's entries, "0" to "30".
std::vector<std::string> AbsenceDayEntries();

}  // namespace zanbarud
