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

inline constexpr RankCode kCaptainRankCode = 103;

// The yearly increment that leads to step `step` (1-based) of a rank whose row lists listedIncrement: the
// captain's drops from 430 to 230 from step 8 on, every other rank keeps its own. The details and the
// ladder both take it from here.
int IncrementAtStep(RankCode code, int listedIncrement, int step);

}  // namespace zanbarud
