/*
 * Computes the result texts of the addition or deduction panel. The percentage and absence amounts
 * are made first and shown in cells; AdditionDeductionResultText then reads those cells back, adds
 * them up in ResultValue and sends the sum through SettledResult, which formats before it rounds.
 */
#include "calculators/addition_deduction_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/numbers.hpp"

namespace zanbarud {

namespace {

double ResultValue(double firstSalaryAmount, double basicAmount, double fixedAmount, FixedAmountMode mode,
                   double netWithCostOfLiving, double absenceDeduction) {
    // With cells of 500, 300 and 7000, a fixed amount of 200 and an absence of 440, Add gives 7560
    // and Deduct 7160.
    if (mode == FixedAmountMode::Add) {
        return fixedAmount + basicAmount + netWithCostOfLiving + firstSalaryAmount - absenceDeduction;
    }
    return basicAmount + netWithCostOfLiving + firstSalaryAmount - fixedAmount - absenceDeduction;
}

// Text16 is first written unrounded; its change handler then rounds what it reads back.
std::string SettledResult(double result) { return SettledResultText(FormatNumber(result)); }

}  // namespace

std::string PercentAmountText(double base, double percent) { return FormatNumber(base / 100 * percent); }

std::string AbsenceDeductionText(double basic, double transport, double days) {
    // Basic 6000 and transport 600 for 2 days: 6600 / 30 * 2 = 440. Rounding comes last, after the
    // multiplication.
    return FormatNumber(Round2((transport + basic) / 30 * days));
}

std::string SettledResultText(std::string_view written) {
    return FormatNumber(Round2(ReadCellFigure(written)));
}

std::string AdditionDeductionResultText(const AdditionDeductionCells& cells) {
    return SettledResult(ResultValue(ReadCellFigure(cells.FirstSalaryAmount),
                                     ReadCellFigure(cells.BasicAmount), ParseNumber(cells.FixedAmount),
                                     cells.Mode, ReadCellFigure(cells.NetWithCostOfLiving),
                                     ReadCellFigure(cells.AbsenceDeduction)));
}

std::vector<std::string> AbsenceDayEntries() { return WholeNumberEntries(0, 30); }

}  // namespace zanbarud
