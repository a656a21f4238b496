#include "pay/step_details.hpp"

#include "model/catalogue.hpp"
#include "model/health_hours_allowance.hpp"
#include "model/numbers.hpp"
#include "model/program_version.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {

std::optional<double> HealthAllowanceFactor(int scaleCode, int rankListPosition) {
    if (rankListPosition < 0 || rankListPosition >= kHealthLevelCount) return std::nullopt;
    const std::optional<int> percent = HealthHoursAllowancePercent(scaleCode, rankListPosition + 1);
    if (!percent) return std::nullopt;
    return *percent / 100.0;
}

StepDetails ComputeStepDetails(int sectorCode, int scaleCode, int rankListPosition,
                               const RankParameters& parameters, const std::vector<std::string>& ladderBasics,
                               int k, double costOfLivingRate) {
    StepDetails details;
    details.StepNumber = FormatNumber(static_cast<double>(k) + 1);
    details.BasicSalary = LadderBasicText(ladderBasics, k);
    const double b = ParseNumber(details.BasicSalary);

    if (IsMilitaryScale(scaleCode)) {
        // The military cell shows the subsistence allowance instead of an hour value.
        details.HourValue = FormatNumber(kMilitarySubsistenceAllowance);
    } else if (IsHealthScale(scaleCode)) {
        // The hours allowance is a share of the level's first-step salary, the same on every step; it is
        // shown unrounded. A level beyond the table gets no allowance.
        const double firstSalary = ParseNumber(LadderBasicText(ladderBasics, 0));
        details.HourValue =
            FormatNumber(firstSalary * HealthAllowanceFactor(scaleCode, rankListPosition).value_or(0.0));
    } else {
        details.HourValue = FormatNumber(Round2(b / kWorkingHoursPerMonth));
    }

    details.TransportAllowance = FormatNumber(parameters.Transport);
    details.AnnualIncrement = FormatNumber(parameters.Increment);
    details.InternalMandateAllowance =
        parameters.InternalMandate ? FormatNumber(*parameters.InternalMandate) : std::string();
    details.RetirementDeduction = FormatNumber(Round2(b * kRetirementDeductionRate));

    double net = b * kNetShareOfBasic + ParseNumber(details.TransportAllowance);
    if (sectorCode == kMilitarySectorCode) net += kMilitarySubsistenceAllowance;
    // Only here does a health salary include its hours allowance; the ladder's net column leaves it out.
    if (sectorCode == kHealthSectorCode) net += ParseNumber(details.HourValue);
    details.NetSalary = FormatNumber(net);

    details.CostOfLivingAmount = FormatNumber(Round2(costOfLivingRate * b));
    details.NetWithCostOfLiving = FormatNumber(Round2(costOfLivingRate * b + ParseNumber(details.NetSalary)));
    return details;
}

SelectedStep ComputeSelectedStep(int sectorCode, int scaleCode, int rankListPosition, int rankOwnCode,
                                 const std::vector<std::string>& ladderBasics, int k,
                                 double costOfLivingRate) {
    const int step = k + 1;
    SelectedStep selected;
    // Reloaded for the selected step: the captain's increment changes at step 8.
    selected.Parameters = LookupRankParameters(ComposeRankCode(scaleCode, rankOwnCode), step);
    selected.Details =
        ComputeStepDetails(sectorCode, scaleCode, rankListPosition,
                           selected.Parameters.value_or(RankParameters{}), ladderBasics, k, costOfLivingRate);
    selected.Rates = LookupMandateRates(scaleCode, rankOwnCode, step);
    return selected;
}

std::string StepWindowCaption(std::string_view scaleName, std::string_view rankName, int k) {
    std::string caption = " ";
    caption += kProgramTitle;
    caption += " - ";
    caption += scaleName;
    caption += " (";
    caption += rankName;
    caption += ")";
    caption += " ";
    caption += " الدرجة ";
    caption += FormatNumber(static_cast<double>(k) + 1);
    return caption;
}

}  // namespace zanbarud
