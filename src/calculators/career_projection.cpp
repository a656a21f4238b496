/*
 * Projects a salary year by year within one scale, then a pension from the last row.
 * CheckCareerRequest names the first problem in a request. ProjectCareer doesn't call it and gives
 * no reason: it returns an empty projection, clamps the step or passes over a promotion, so a
 * caller that wants a message checks first. Both find ranks through FindCareerRank, whose ladder
 * decides how steps advance, and MakeRow turns each position into pay figures.
 */
#include "calculators/career_projection.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>

#include "calculators/pension_calculator.hpp"
#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// A rank of the scale with everything its rows need: its place in the rank list picks a health level's
// allowance, its ladder the basic salaries.
struct CareerRank {
    Rank rank;
    int listPosition = 0;
    std::vector<std::string> basics;
};

// Gives nothing both for a code outside the scale and for a rank without pay parameters, so
// callers can't tell the two apart.
std::optional<CareerRank> FindCareerRank(int sectorCode, int scaleCode, int ownCode) {
    const std::vector<Rank> ranks = ListRanks(scaleCode);
    for (std::size_t position = 0; position < ranks.size(); ++position) {
        if (ranks[position].code != ownCode) continue;
        const RankCode code = ComposeRankCode(scaleCode, ownCode);
        const std::optional<RankParameters> parameters = LookupRankParameters(code, 0);
        if (!parameters) return std::nullopt;
        return CareerRank{ranks[position], static_cast<int>(position),
                          LadderBasics(BuildStepLadder(*parameters, scaleCode, code, sectorCode))};
    }
    return std::nullopt;
}

// Counts the ladder as built, so an index below this count is valid in basics.
int StepCount(const CareerRank& rank) { return static_cast<int>(rank.basics.size()); }

// The first step (from 0) paying at least basic; the last step when none does.
int FirstStepNotBelow(const CareerRank& rank, double basic) {
    // On a ladder of 5000, 5400 and 5800, a salary of 5200 gives index 1 and 9000 gives index 2.
    // An empty ladder would give -1, so the caller checks for steps first.
    for (int k = 0; k < StepCount(rank); ++k) {
        if (ParseNumber(rank.basics[static_cast<std::size_t>(k)]) >= basic) return k;
    }
    return StepCount(rank) - 1;
}

CareerRow MakeRow(int year, int sectorCode, int scaleCode, const CareerRank& rank, int k, double rate) {
    const SelectedStep selected =
        ComputeSelectedStep(sectorCode, scaleCode, rank.listPosition, rank.rank.code, rank.basics, k, rate);
    return {year,
            rank.rank.code,
            std::string(rank.rank.name),
            k + 1,
            selected.Details.BasicSalary,
            selected.Details.NetSalary,
            selected.Details.NetWithCostOfLiving};
}

}  // namespace

CareerProblem CheckCareerRequest(const CareerRequest& request) {
    // The order of the checks decides which problem is reported when there are several. The ranks
    // come first because the step can only be checked against the starting rank's ladder.
    const std::optional<Sector> sector = SectorOfScale(request.ScaleCode);
    if (!sector) return CareerProblem::UnknownScale;
    const std::optional<CareerRank> start =
        FindCareerRank(sector->code, request.ScaleCode, request.RankOwnCode);
    if (!start) return CareerProblem::RankNotInScale;
    for (const CareerPromotion& promotion : request.Promotions) {
        if (!FindCareerRank(sector->code, request.ScaleCode, promotion.RankOwnCode))
            return CareerProblem::RankNotInScale;
    }
    if (request.Step < 1 || request.Step > StepCount(*start)) return CareerProblem::StepNotInRank;
    if (request.Years < 1 || request.Years > kCareerMaxYears) return CareerProblem::YearsOutOfRange;
    if (request.ServiceYearsAtStart < 0) return CareerProblem::ServiceOutOfRange;
    std::set<int> years;
    // A separate pass over all the promotions, so a year out of range is reported ahead of a
    // repeated one.
    for (const CareerPromotion& promotion : request.Promotions) {
        if (promotion.Year < 1 || promotion.Year > request.Years)
            return CareerProblem::PromotionYearOutOfRange;
    }
    for (const CareerPromotion& promotion : request.Promotions) {
        if (!years.insert(promotion.Year).second) return CareerProblem::TwoPromotionsInOneYear;
    }
    return CareerProblem::None;
}

CareerProjection ProjectCareer(const CareerRequest& request) {
    CareerProjection projection;
    const std::optional<Sector> sector = SectorOfScale(request.ScaleCode);
    if (!sector) return projection;
    std::optional<CareerRank> rank = FindCareerRank(sector->code, request.ScaleCode, request.RankOwnCode);
    if (!rank || StepCount(*rank) == 0) return projection;
    // The test above guarantees at least one step; without it the upper bound would be -1, below
    // the lower one, which std::clamp doesn't allow.
    int k = std::clamp(request.Step - 1, 0, StepCount(*rank) - 1);
    const double rate = request.CostOfLivingRate;

    projection.Rows.push_back(MakeRow(0, sector->code, request.ScaleCode, *rank, k, rate));
    for (int year = 1; year <= request.Years; ++year) {
        // The yearly step comes before any promotion, so a promotion starts from the raised
        // salary. At the top of the ladder the step stays put.
        if (k + 1 < StepCount(*rank)) ++k;
        // Takes the first promotion listed for the year; CheckCareerRequest reports a second one
        // as a problem.
        const auto promotion = std::find_if(request.Promotions.begin(), request.Promotions.end(),
                                            [year](const CareerPromotion& p) { return p.Year == year; });
        if (promotion != request.Promotions.end()) {
            std::optional<CareerRank> next =
                FindCareerRank(sector->code, request.ScaleCode, promotion->RankOwnCode);
            // When the new rank can't be found or has no steps, the promotion is passed over and
            // the ordinary yearly step stands.
            if (next && StepCount(*next) > 0) {
                // Read from the old ladder before rank is replaced. If this year's step brought
                // the salary to 6200 and the new ladder starts 6000, 6300, the new index is 1,
                // shown as step 2.
                const double reached = ParseNumber(rank->basics[static_cast<std::size_t>(k)]);
                k = FirstStepNotBelow(*next, reached);
                rank = std::move(next);
            }
        }
        projection.Rows.push_back(MakeRow(year, sector->code, request.ScaleCode, *rank, k, rate));
    }

    projection.ServiceYears = request.ServiceYearsAtStart + request.Years;
    const std::vector<std::string> entries = PensionYearEntries(sector->code);
    const int firstEntry = static_cast<int>(ParseNumber(entries.front()));
    const int lastEntry = static_cast<int>(ParseNumber(entries.back()));
    // Service shorter than the first pension entry leaves RetirementPension at its default.
    if (projection.ServiceYears >= firstEntry) {
        // Longer service counts only up to the last entry: if that were 40, 43 years would be
        // computed as 40 while ServiceYears still says 43.
        const int years = std::min(projection.ServiceYears, lastEntry);
        const CareerRow& last = projection.Rows.back();
        // The projection runs in whole years, hence 0 months. The salary is read back from the
        // last row's text, so the pension rests on the figure shown there.
        projection.RetirementPension = ComputePension(request.ScaleCode, ParseNumber(last.BasicSalary),
                                                      last.Step, years, 0, years == lastEntry)
                                           .PensionText;
    }
    return projection;
}

}  // namespace zanbarud
