#pragma once

#include <string>
#include <vector>

#include "model/mandate_rates.hpp"

namespace zanbarud {

// The six cells of the mandate grid, as they show.
struct MandateTotals {
    std::string InternalMandate;    // Label3(0)
    std::string ExternalMandate;    // Label3(1)
    std::string InternalTransport;  // Label3(2)
    std::string ExternalTransport;  // Label3(3)
    std::string InternalTotal;      // Label3(4)
    std::string ExternalTotal;      // Label3(5)
};

// The entries of the days list Combo4: "1" to "120"; "1" is selected at start-up.
std::vector<std::string> MandateDayEntries();

// The amounts of a mission of `days` days.
//   rates: the daily rates kept beside the four rate cells (loaded by the step selection); a step without
//          rates passes MandateRates{} so that every cell shows 0
//   days:  ParseNumber of the selected entry of Combo4
// Runs on a click of Combo4, and from the step selection right after it has loaded the new rates. Nothing
// is rounded: each total is the sum of the two texts above it, read back.
MandateTotals ComputeMandateAllowance(const MandateRates& rates, double days);

}  // namespace zanbarud
