#include "calculators/percentages_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/numbers.hpp"

namespace zanbarud {

PercentageCalculator ComputePercentages(const PercentageInputs& in) {
    PercentageCalculator out;
    out.FirstSalaryDeduction = FormatNumber(Round2(in.FirstSalary / 100 * in.FirstSalaryDeductionPct));
    out.BasicDeduction = FormatNumber(Round2(in.Basic / 100 * in.BasicDeductionPct));
    out.FirstSalaryAddition = FormatNumber(Round2(in.FirstSalary / 100 * in.FirstSalaryAdditionPct));
    out.BasicAddition = FormatNumber(Round2(in.Basic / 100 * in.BasicAdditionPct));

    // Both totals are taken from the amount cells and pass through a text of their own before the net
    // is formed, so the net sees them at 15 digits.
    const double additions = ThroughCell(in.Basic + in.FixedAddition + ReadCellFigure(out.BasicAddition) +
                                         ReadCellFigure(out.FirstSalaryAddition));
    const double deductions = ThroughCell(in.FixedDeduction + ReadCellFigure(out.FirstSalaryDeduction) +
                                          ReadCellFigure(out.BasicDeduction));
    out.Net = FormatNumber(Round2(additions + in.CostOfLiving - deductions));
    return out;
}

}  // namespace zanbarud
