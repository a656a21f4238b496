// A rank selection rebuilds the whole ladder and a step selection recomputes every detail cell, both while
// the user clicks through the lists; these measure one of each on the heaviest ranks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

constexpr int kEducationSectorCode = 5;
constexpr int kTeachersLevel1 = 71;

// The teachers' first level has the longest ladder: 25 steps, with the level offset from step 6.
void BuildStepLadderLongest(benchmark::State& state) {
    const RankCode rankCode = ComposeRankCode(kTeachersScaleCode, kTeachersLevel1);
    const RankParameters parameters = LookupRankParameters(rankCode, 0).value();
    for (auto _ : state) {
        std::vector<StepRow> ladder =
            BuildStepLadder(parameters, kTeachersScaleCode, rankCode, kEducationSectorCode);
        benchmark::DoNotOptimize(ladder);
    }
    state.SetItemsProcessed(state.iterations() * parameters.StepCount);
}
BENCHMARK(BuildStepLadderLongest);

struct DetailsCase {
    const char* name;
    int sectorCode;
    int scaleCode;
    int rankListPosition;
    int rankOwnCode;
    int step;  // 1-based, as the parameters are looked up
};

// A civil-service rank, two health levels (the hours allowance path, one without an internal mandate),
// the captain past his increment change
// (military, with the subsistence allowance) and the last step of the longest ladder.
constexpr DetailsCase kDetailsCases[] = {
    {"civil_sixth_rank_step5", 1, 1, 5, 6, 5},
    {"health_consultant_level1_step1", kHealthSectorCode, 91, 0, 1, 1},
    {"health_specialist_level3_step4", kHealthSectorCode, 92, 2, 3, 4},
    {"military_captain_step8", kMilitarySectorCode, 100, 2, kCaptainRankCode, 8},
    {"teacher_level1_step25", kEducationSectorCode, kTeachersScaleCode, 0, kTeachersLevel1, 25},
};

void ComputeStepDetailsBench(benchmark::State& state, const DetailsCase& c) {
    const RankCode rankCode = ComposeRankCode(c.scaleCode, c.rankOwnCode);
    const RankParameters ladderParameters = LookupRankParameters(rankCode, 0).value();
    const std::vector<std::string> basics =
        LadderBasics(BuildStepLadder(ladderParameters, c.scaleCode, rankCode, c.sectorCode));
    const RankParameters stepParameters = LookupRankParameters(rankCode, c.step).value();
    for (auto _ : state) {
        StepDetails details = ComputeStepDetails(c.sectorCode, c.scaleCode, c.rankListPosition,
                                                 stepParameters, basics, c.step - 1, 0.15);
        benchmark::DoNotOptimize(details);
    }
}

const bool kRegistered = [] {
    for (const DetailsCase& c : kDetailsCases) {
        benchmark::RegisterBenchmark((std::string("ComputeStepDetails/") + c.name).c_str(),
                                     ComputeStepDetailsBench, c);
    }
    return true;
}();

}  // namespace
}  // namespace zanbarud
