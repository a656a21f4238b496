#include "calculators/gratuity_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "calculators/leave_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {

GratuitySubPanel ChooseGratuitySubPanel(bool generalSectorSelected, std::optional<int> selectedScaleCode) {
    if (selectedScaleCode == kWorkersScaleCode) return GratuitySubPanel::Worker;
    return generalSectorSelected ? GratuitySubPanel::Fixed : GratuitySubPanel::Teacher;
}

FixedGratuity ComputeFixedGratuity(double basic, double leaveDays) {
    const double compensation = basic / 30 * leaveDays;
    return {
        FormatNumber(Round2(basic * 3)),
        ComputeLeaveCompensation(basic, leaveDays).Compensation,
        FormatNumber(Round2(compensation + basic * 3)),
    };
}

std::string FixedGratuityUnroundedTotal(double basic, double leaveDays) {
    return FormatNumber(basic * 3 + basic / 30 * leaveDays);
}

namespace {

// The service award before any reduction: half a salary for each of the first five years, a full one for
// every later year. The months earn at the rate of the year they fall in.
struct ServiceAward {
    double years = 0;
    double months = 0;
};

ServiceAward WorkerServiceAward(double basic, double years, double months) {
    ServiceAward award;
    if (years >= 0 && years <= 5) {
        award.years = basic / 2 * years;
        award.months = basic / 2 / 12 * months;
    } else if (years > 5) {
        award.years = basic / 2 * 5 + basic * (years - 5);
        award.months = basic / 12 * months;
    }
    return award;
}

// A worker who resigns loses the months, and the years award shrinks with a short service. The years
// field takes digits only, but a pasted fraction must still land in a band: each band runs up to and
// including its last whole year.
double ResignedYearsAward(double yearsAward, double years) {
    if (years <= 1) return 0;
    if (years <= 5) return yearsAward / 3;
    if (years <= 10) return (yearsAward / 3) * 2;
    return yearsAward;
}

}  // namespace

WorkerGratuity ComputeWorkerGratuity(const WorkerGratuityInputs& in) {
    const double months = in.Months > kWorkerMaxMonths ? kWorkerMaxMonths : in.Months;
    ServiceAward award = WorkerServiceAward(in.Basic, in.Years, months);
    if (in.Resigned) {
        award.months = 0;
        award.years = ResignedYearsAward(award.years, in.Years);
    }
    // The award and the leave compensation are each written rounded, and the net adds the two cells.
    const std::string awardText = FormatNumber(Round2(award.months + award.years));
    const std::string compensationText = ComputeLeaveCompensation(in.Basic, in.LeaveDays).Compensation;
    return {
        compensationText,
        FormatNumber(Round2(ReadCellFigure(awardText) + ReadCellFigure(compensationText))),
    };
}

std::string CappedWorkerMonthsText(std::string_view typed) {
    if (ParseNumber(typed) > kWorkerMaxMonths) return "11";
    return std::string(typed);
}

double TeacherGratuityPerYear(double years) {
    if (years <= 15) return 700;
    if (years <= 20) return 1000;
    if (years <= 25) return 1500;
    if (years <= 30) return 2000;
    return 3000;
}

std::optional<TeacherGratuity> ComputeTeacherGratuity(double years) {
    if (!(years >= 10)) return std::nullopt;
    return TeacherGratuity{FormatNumber(years * TeacherGratuityPerYear(years))};
}

std::vector<std::string> TeacherGratuityYearsEntries() { return WholeNumberEntries(10, 50); }

}  // namespace zanbarud
