#include "calculators/settlement_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

constexpr int kMilitarySettlementYears = 17;
constexpr int kCivilSettlementYears = 24;

double BasicAt(const std::vector<std::string>& ladderBasics, int index) {
    return ParseNumber(LadderBasicText(ladderBasics, index));
}

double MilitarySettlement(const std::vector<std::string>& ladderBasics, int s, int years, int months) {
    const double b = BasicAt(ladderBasics, s);
    const double x = years + months / 12.0;

    if (x < 4) {
        // Under four years the service is paid at three quarters of each year's own salary, walking up
        // the ladder one step per year. The running total is kept as the result cell's text between the
        // yearly additions, which holds it to 15 significant digits.
        const double share = 75.0 / 100.0;
        std::string runningTotal = "0";
        for (int i = 0; i < years; ++i) {
            runningTotal = FormatNumber(ParseNumber(runningTotal) + BasicAt(ladderBasics, s + i) * share);
        }
        return Round2(ParseNumber(runningTotal) + BasicAt(ladderBasics, s + years) * share / 12 * months);
    }
    if (x < 6) {
        // One salary a year.
        return Round2(b * years + b / 12 * months);
    }
    if (x <= 10) {
        // Two salaries a year: ten salaries for the first five years, two more for each later year.
        double r = Round2(b * 10);
        r = r + (years - 5) * 2 * b;
        return Round2(b / 12 * (months * 2) + r);
    }
    // Past ten years: twenty salaries for the first ten, three for each year and month after them.
    double r = Round2(b * 10);
    r = Round2(b * 10 + r);
    r = r + (years - 10) * 3 * b;
    return Round2(b / 12 * (months * 3) + r);
}

double GeneralSettlement(double b, int years, int months) {
    const double n = years * 12.0 + months;
    // The rate steps up with the years entry alone: 9 years 11 months is still paid at 10%.
    if (years < 10) return Round2(n * (b * 0.1));
    return Round2(b * 0.11 * n);
}

}  // namespace

std::vector<std::string> SettlementYearEntries(int sectorCode) {
    return WholeNumberEntries(
        1, sectorCode == kMilitarySectorCode ? kMilitarySettlementYears : kCivilSettlementYears);
}

std::vector<std::string> SettlementMonthEntries() { return WholeNumberEntries(0, 11); }

SettlementResult ComputeSettlement(int scaleCode, const std::vector<std::string>& ladderBasics,
                                   int selectedStep, int years, int months) {
    SettlementResult result;
    switch (scaleCode) {
        case 100:
        case 101:
            result.Amount = MilitarySettlement(ladderBasics, selectedStep, years, months);
            break;
        case 102:
        case 103:
            // Judges and the investigation body have no settlement here.
            result.Amount = 0;
            break;
        default:
            result.Amount = GeneralSettlement(BasicAt(ladderBasics, selectedStep), years, months);
            break;
    }
    result.Text = FormatNumber(result.Amount);
    return result;
}

}  // namespace zanbarud
