#pragma once

#include <optional>

#include "model/catalogue.hpp"

namespace zanbarud {

struct RankParameters {
    int StepCount = 0;
    int FirstSalary = 0;
    int Increment = 0;
    int Transport = 0;
    std::optional<int> InternalMandate;  // absent for most health levels: shown as an empty cell
};

// selectedStep is 1-based, 0 when no step is selected; it matters only for the captain (103), whose
// increment drops to 230 from step 8.
std::optional<RankParameters> LookupRankParameters(RankCode code, int selectedStep);

}  // namespace zanbarud
