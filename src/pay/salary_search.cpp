/*
 * Finds the steps whose basic salary lies near a given amount by building the ladder of each
 * listed rank and testing its rows. Nothing is cached, so each call walks the whole catalogue
 * again.
 */
#include "pay/salary_search.hpp"

#include <cmath>
#include <cstddef>
#include <optional>

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {

std::vector<SalaryMatch> FindStepsByBasicSalary(double amount, double tolerance) {
    std::vector<SalaryMatch> matches;
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            const std::vector<Rank> ranks = ListRanks(scale.code);
            for (std::size_t position = 0; position < ranks.size(); ++position) {
                const Rank& rank = ranks[position];
                // The rank's own code is completed with its scale here, since the parameters are
                // looked up by the composed code.
                const RankCode code = ComposeRankCode(scale.code, rank.code);
                const std::optional<RankParameters> parameters = LookupRankParameters(code, 0);
                if (!parameters) continue;
                for (const StepRow& row : BuildStepLadder(*parameters, scale.code, code, sector.code)) {
                    // Compares the number read back from the ladder's text; both ends count, so
                    // 5000 with tolerance 10 accepts 4990 and 5010.
                    if (std::fabs(ParseNumber(row.Basic) - amount) > tolerance) continue;
                    matches.push_back({sector.code, scale.code, std::string(scale.name), rank.code,
                                       static_cast<int>(position), std::string(rank.name), row.Step,
                                       row.Basic});
                }
            }
        }
    }
    return matches;
}

}  // namespace zanbarud
