/*
 * Resolves the --scale, --rank and --step options into catalogue records and a checked step
 * number. RequireRankSelection has to run first, because RequireStep takes the length of the
 * ladder from the parameters it looked up. Input that matches nothing ends in a CliError, so a
 * caller that gets a value back needs no further check.
 */
#include "app/cli_selection.hpp"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace zanbarud {

RankSelection RequireRankSelection(const ParsedOptions& options) {
    // The int bounds passed here are what the cast to int below relies on.
    const long long scaleCode = options.RequiredNumber("scale", INT_MIN, INT_MAX);
    const long long ownCode = options.RequiredNumber("rank", INT_MIN, INT_MAX);
    const std::optional<Sector> sector = SectorOfScale(static_cast<int>(scaleCode));
    if (!sector) {
        throw CliError("unknown scale " + std::to_string(scaleCode) +
                       " (zanbarud catalogue lists the scales)");
    }
    for (const Scale& scale : ListScales(sector->code)) {
        if (scale.code != scaleCode) continue;
        const std::vector<Rank> ranks = ListRanks(scale.code);
        // Walks by index because the place in the list is itself part of the result, as
        // rankListPosition.
        for (std::size_t position = 0; position < ranks.size(); ++position) {
            const Rank& rank = ranks[position];
            if (rank.code != ownCode) continue;
            const RankCode code = ComposeRankCode(scale.code, rank.code);
            const std::optional<RankParameters> parameters = LookupRankParameters(code, 0);
            if (!parameters) throw CliError("rank code " + std::to_string(code) + " has no pay parameters");
            return {*sector, scale, rank, static_cast<int>(position), code, *parameters};
        }
        // Reached when the scale matched but none of its ranks did, so no other scale is tried.
        throw CliError("scale " + std::to_string(scaleCode) + " has no rank " + std::to_string(ownCode) +
                       " (zanbarud catalogue lists the ranks)");
    }
    throw CliError("unknown scale " + std::to_string(scaleCode));
}

int RequireStep(const ParsedOptions& options, const RankSelection& selection, bool allowNone) {
    const int stepCount = selection.parameters.StepCount;
    const long long first = allowNone ? 0 : 1;
    if (!options.Has("step")) {
        if (allowNone) return 0;
        throw CliError("--step is required");
    }
    // The full range leaves the check to the next test, whose message can name the rank code and
    // its limits. With a StepCount of 15, 16 throws, and 0 passes only with allowNone.
    const std::optional<long long> step = options.OptionalNumber("step", LLONG_MIN, LLONG_MAX);
    if (*step < first || *step > stepCount) {
        throw CliError("--step must be from " + std::to_string(first) + " to " + std::to_string(stepCount) +
                       " for rank code " + std::to_string(selection.rankCode) + ", not " +
                       std::to_string(*step));
    }
    return static_cast<int>(*step);
}

}  // namespace zanbarud
