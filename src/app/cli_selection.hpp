#pragma once

#include "app/cli_options.hpp"
#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"

namespace zanbarud {

// A scale and a rank chosen on the command line, checked against the catalogue the way the lists would
// offer them: the sector follows from the scale, the rank must be one of that scale's.
struct RankSelection {
    Sector sector;
    Scale scale;
    Rank rank;
    int rankListPosition = 0;  // from 0, as in the rank list: it picks a health level's allowance factor
    RankCode rankCode;
    RankParameters parameters;  // looked up with no step selected
};

// Reads --scale and --rank; throws CliError when either is missing, malformed or not in the catalogue.
RankSelection RequireRankSelection(const ParsedOptions& options);

// Reads --step as a step of the selected rank's ladder, 1 to its StepCount. With allowNone, 0 (no step
// selected) is accepted too and is what a missing --step gives; otherwise --step is required.
int RequireStep(const ParsedOptions& options, const RankSelection& selection, bool allowNone);

}  // namespace zanbarud
