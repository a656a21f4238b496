#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/mandate_rates.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {

// The breakdown of the selected step, each field the text its cell shows. Consumers read the figures back
// with ParseNumber, so an empty text counts as 0.
struct StepDetails {
    std::string StepNumber;                // Label2(0): k + 1 without a leading zero
    std::string BasicSalary;               // Label2(1): the ladder's text of the step, unchanged
    std::string HourValue;                 // Label2(2): hour value, health hours allowance or "500"
    std::string TransportAllowance;        // Label2(3)
    std::string AnnualIncrement;           // Label2(4)
    std::string InternalMandateAllowance;  // Label2(5): empty where the rank has none
    std::string RetirementDeduction;       // Label2(8)
    std::string NetSalary;                 // Label2(7): not rounded
    std::string CostOfLivingAmount;        // Label2(19) and Label2(20)
    std::string NetWithCostOfLiving;       // Label2(18)
};

// The hour value divides the monthly basic salary by 155 working hours, whatever the rank.
inline constexpr double kWorkingHoursPerMonth = 155;

// The health hours allowance is the rank's first-step salary times this factor: HealthHoursAllowancePercent
// of the health scale (91 to 98) and of the level at this position in the rank list (0 for the first
// level, up to 6), as a fraction. Nothing for any other scale code or position.
std::optional<double> HealthAllowanceFactor(int scaleCode, int rankListPosition);

// The figures of the selected step, without any window.
//   sectorCode:        the selected sector (Combo3's item data)
//   scaleCode:         the selected scale (Combo1's item data)
//   rankListPosition:  position of the selected rank in Combo2, from 0 (picks the health factor)
//   parameters:        LookupRankParameters of the rank for the step k + 1, so that the captain's
//                      increment cell follows the selected step
//   ladderBasics:      the basic-salary texts of every step (List2), step 1 first
//   k:                 the selected step, from 0 (List1's selection); a k outside the ladder reads an
//                      empty basic salary
//   costOfLivingRate:  0.05, 0.10 or 0.15
StepDetails ComputeStepDetails(int sectorCode, int scaleCode, int rankListPosition,
                               const RankParameters& parameters, const std::vector<std::string>& ladderBasics,
                               int k, double costOfLivingRate);

// Everything that selecting one step shows: the rank's parameters reloaded for that step, its details and
// its mandate rates. The window's step selection and the command line both work a step out through this.
struct SelectedStep {
    std::optional<RankParameters> Parameters;  // for step k + 1; none where the rank has no pay parameters
    StepDetails Details;                       // worked out from empty parameters where there are none
    std::optional<MandateRates> Rates;         // none where the table has no entry for the step
};

// rankOwnCode is the rank's own code (Combo2's item data): the parameters key on the code composed with
// the scale, the mandate rates on the own code (the health levels 1 to 7). The other arguments are those
// of ComputeStepDetails.
SelectedStep ComputeSelectedStep(int sectorCode, int scaleCode, int rankListPosition, int rankOwnCode,
                                 const std::vector<std::string>& ladderBasics, int k,
                                 double costOfLivingRate);

// The main window's caption for the selected step: the program title, the scale and rank names as the
// lists show them (leading blanks kept) and the step number k + 1.
std::string StepWindowCaption(std::string_view scaleName, std::string_view rankName, int k);

}  // namespace zanbarud
