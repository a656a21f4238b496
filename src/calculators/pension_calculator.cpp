#include "calculators/pension_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/catalogue.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
std::vector<std::string> PensionYearEntries(int sectorCode) {
    if (sectorCode == kMilitarySectorCode) return WholeNumberEntries(18, 35);
    return WholeNumberEntries(20, 40);
}

std::vector<std::string> PensionMonthEntries() { return WholeNumberEntries(0, 11); }

PensionResult ComputePension(int scaleCode, double basicSalary, int stepNumber, int years, int months,
                             bool lastYearsEntry) {
    PensionResult result;
    // A full career (the last years entry) earns the whole basic salary; months past it do not count.
    result.MonthsEnabled = !lastYearsEntry;
    result.MonthsUsed = lastYearsEntry ? 0 : months;

    const double n = years * 12.0 + result.MonthsUsed;
    if (IsMilitaryScale(scaleCode)) {
        result.Pension = Round2(n / 12 * (basicSalary / 35));
    } else {
        result.Pension = Round2(n * basicSalary / 480);
        if (scaleCode == kTeachersScaleCode && years != stepNumber)
            result.WarningText = std::string(kTeacherYearsWarning);
    }
    result.PensionText = FormatNumber(result.Pension);
    return result;
}

}  // namespace zanbarud
