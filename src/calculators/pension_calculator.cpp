#include "calculators/pension_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/catalogue.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

// A full career earns the whole basic salary: 35 years for the military, 40 for everyone else. Each year
// of service short of it earns that fraction less.
constexpr int kMilitaryFullCareerYears = 35;
constexpr int kCivilFullCareerYears = 40;
constexpr int kMonthsPerYear = 12;
// The shortest service the years list offers.
constexpr int kMilitaryFewestYears = 18;
constexpr int kCivilFewestYears = 20;

}  // namespace

std::vector<std::string> PensionYearEntries(int sectorCode) {
    if (sectorCode == kMilitarySectorCode)
        return WholeNumberEntries(kMilitaryFewestYears, kMilitaryFullCareerYears);
    return WholeNumberEntries(kCivilFewestYears, kCivilFullCareerYears);
}

std::vector<std::string> PensionMonthEntries() { return WholeNumberEntries(0, 11); }

PensionResult ComputePension(int scaleCode, double basicSalary, int stepNumber, int years, int months,
                             bool lastYearsEntry) {
    PensionResult result;
    // A full career (the last years entry) earns the whole basic salary; months past it do not count.
    result.MonthsEnabled = !lastYearsEntry;
    result.MonthsUsed = lastYearsEntry ? 0 : months;

    const double n = years * static_cast<double>(kMonthsPerYear) + result.MonthsUsed;  // months of service
    if (IsMilitaryScale(scaleCode)) {
        result.Pension = Round2(n / kMonthsPerYear * (basicSalary / kMilitaryFullCareerYears));
    } else {
        result.Pension = Round2(n * basicSalary / (kCivilFullCareerYears * kMonthsPerYear));
        if (scaleCode == kTeachersScaleCode && years != stepNumber)
            result.WarningText = std::string(kTeacherYearsWarning);
    }
    result.PensionText = FormatNumber(result.Pension);
    return result;
}

}  // namespace zanbarud
