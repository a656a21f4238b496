#pragma once

#include "app/cli_options.hpp"

namespace zanbarud {

// The CostOfLivingRate a command works with, as a fraction: --rate given in percent as one of the rate
// list's entries (5, 10 or 15), or else the entry that the Hijri year of --date (today when it is not
// given) chooses, as the main window chooses it when it starts. Throws CliError for any other --rate.
double RequireCostOfLivingRate(const ParsedOptions& options);

}  // namespace zanbarud
