/*
 * Runs the rates command through RunCli for a scale, a rank and a step. Exact outputs are compared
 * for chosen ladders, then each step of each rank in the catalogue is asked for once to show that
 * it gets an answer. The step is required here, and the last test covers steps that are missing,
 * repeated or outside the ladder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"
#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"

namespace zanbarud {
namespace {

using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

// The rates are passed as text, so the comparison also fixes how numbers are written: 282.5 must
// not come out as 282.50. The line break that ends the output is included.
std::string Rates(const char* a, const char* b, const char* c, const char* d) {
    return std::string("{\"InternalMandateRate\":") + a + ",\"ExternalMandateRate\":" + b +
           ",\"InternalTransportRate\":" + c + ",\"ExternalTransportRate\":" + d + "}\n";
}

TEST(CliRates, PrintsTheMandateRatesOrNullWhereThereIsNoEntry) {
    struct Case {
        const char* scale;
        const char* rank;
        const char* step;
        std::string out;
    };
    // In scale 7 the rates change with the step: rank 73 goes from 240 at step 1 to 300 at step 2
    // and 450 at step 8. A rank without an entry prints null and still exits with 0, because that
    // is an answer and not an error.
    const Case cases[] = {
        {"1", "6", "5", Rates("240", "360", "20", "20")},
        {"1", "1", "1", Rates("113", "169", "13.33", "13.33")},
        {"6", "61", "1", Rates("600", "900", "21.66", "300")},
        {"101", "111", "3", Rates("113", "282.5", "5", "10")},
        {"93", "7", "1", Rates("600", "900", "20", "300")},
        {"98", "1", "4", Rates("133", "169", "0", "0")},
        {"7", "73", "1", Rates("240", "360", "20", "20")},
        {"7", "73", "2", Rates("300", "450", "20", "20")},
        {"7", "73", "8", Rates("450", "675", "20", "20")},
        {"7", "76", "14", Rates("450", "675", "20", "20")},
        {"7", "76", "15", Rates("525", "788", "20", "20")},
        {"102", "139", "1", Rates("1125", "1875", "0", "500")},
        {"102", "1310", "1", "null\n"},
        {"103", "121", "1", "null\n"},
        {"103", "128", "15", "null\n"},
        {"8", "0", "2", "null\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli({"rates", "--scale", c.scale, "--rank", c.rank, "--step", c.step});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.scale << "/" << c.rank << "/" << c.step;
    }
}

TEST(CliRates, EveryStepOfEveryLadderAnswers) {
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                // The lookup at step 0 serves just to learn StepCount. The loop then starts at 1,
                // since this command refuses step 0.
                const auto p = LookupRankParameters(ComposeRankCode(scale.code, rank.code), 0);
                ASSERT_TRUE(p.has_value());
                for (int step = 1; step <= p->StepCount; ++step) {
                    const auto r = RunCli({"rates", "--scale", std::to_string(scale.code), "--rank",
                                           std::to_string(rank.code), "--step", std::to_string(step)});
                    // ASSERT ends the test at the first bad step, so one broken ladder does not
                    // flood the log.
                    ASSERT_EQ(r.status, 0) << scale.code << "/" << rank.code << "/" << step << ": " << r.err;
                    ASSERT_TRUE(IsJsonLine(r.out)) << r.out;
                }
            }
        }
    }
}

TEST(CliRates, StepMustBeOneOfTheLadder) {
    // The limit follows the rank and is not one fixed number: step 16 is refused for a ladder of
    // 15, and step 2 for rank 1310 of scale 102.
    const std::vector<std::vector<std::string>> cases = {
        {"rates", "--scale", "1", "--rank", "6"},
        {"rates", "--scale", "1", "--rank", "6", "--step", "0"},
        {"rates", "--scale", "1", "--rank", "6", "--step", "16"},
        {"rates", "--scale", "7", "--rank", "75", "--step", "25"},  // level 5 has 24 steps
        {"rates", "--scale", "102", "--rank", "1310", "--step", "2"},
        {"rates", "--scale", "103", "--rank", "130", "--step", "1"},
        {"rates", "--scale", "7", "--rank", "73", "--step", "1", "--step", "2"},
        {"rates", "--scale", "7", "--rank", "73", "--step=x"},
    };
    for (const auto& args : cases) EXPECT_TRUE(IsUsageError(args, ""));
}

}  // namespace
}  // namespace zanbarud
