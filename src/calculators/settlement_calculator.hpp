#pragma once

#include <string>
#include <vector>

namespace zanbarud {

struct SettlementResult {
    double Amount = 0;  // already rounded to the cent
    std::string Text;   // the caption of Label5, "الاستحقاق"
};

// The years list Combo5, refilled on every sector selection: "1" to "17" for the military sector, "1" to
// "24" for any other; "1" is selected after each refill (and at start-up, with the civil list).
std::vector<std::string> SettlementYearEntries(int sectorCode);
// The months list Combo9: "0" to "11", "0" selected at start-up.
std::vector<std::string> SettlementMonthEntries();

// The settlement of entitlements for a service of `years` years and `months` months.
//   scaleCode:     the selected scale (Combo1's item data): 100 and 101 take the military bands, 102 and 103
//                  (the judiciary) have no settlement, every other code is paid by the month
//   ladderBasics:  the basic-salary texts of the rank's steps (List2), step 1 first; an index past the last
//                  step reads 0
//   selectedStep:  the selected step, from 0 (List1's selection)
//   years, months: ParseNumber of the selected entries of Combo5 and Combo9
// Runs on a click of Combo5 or Combo9 and from the step selection; the window writes "0" to Label5 first
// and then the result's text.
SettlementResult ComputeSettlement(int scaleCode, const std::vector<std::string>& ladderBasics,
                                   int selectedStep, int years, int months);

}  // namespace zanbarud
