/*
 * Runs the params command in process through RunCli and checks its JSON line, its error text and
 * its exit status. Fixed rows pin the exact output for chosen ranks, and a walk over the whole
 * catalogue then asks for each rank by its scale and rank codes and compares the RankCode that
 * comes back with ComposeRankCode. Refused input goes through IsUsageError, which also checks that
 * nothing reached stdout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"
#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

// The arguments leave out the command name and the JSON leaves out the final line break; the test
// adds both.
struct ParamsCase {
    std::vector<std::string> args;
    const char* json;
};

TEST(CliParams, PrintsTheRankParametersOfTheSelectedRank) {
    // RankCode is not simply the rank argument: scale 91 with rank 1 gives 911 and scale 98 with
    // rank 7 gives 987, while scale 1 with rank 6 stays 6 and scale 7 with rank 71 stays 71.
    const ParamsCase cases[] = {
        {{"--scale", "1", "--rank", "6"},
         R"({"RankCode":6,"StepCount":15,"FirstSalary":4390,"Increment":265,"Transport":600,"InternalMandate":240})"},
        {{"--scale", "91", "--rank", "1"},
         R"({"RankCode":911,"StepCount":4,"FirstSalary":9950,"Increment":460,"Transport":600,"InternalMandate":525})"},
        // An absent mandate is null; the teachers' mandate of 0 is a value.
        {{"--scale", "92", "--rank", "3"},
         R"({"RankCode":923,"StepCount":4,"FirstSalary":11780,"Increment":510,"Transport":600,"InternalMandate":null})"},
        {{"--scale", "7", "--rank", "71"},
         R"({"RankCode":71,"StepCount":25,"FirstSalary":3865,"Increment":260,"Transport":400,"InternalMandate":0})"},
        {{"--scale", "8", "--rank", "0"},
         R"({"RankCode":0,"StepCount":2,"FirstSalary":3250,"Increment":200,"Transport":400,"InternalMandate":99})"},
        {{"--scale", "100", "--rank", "1010"},
         R"({"RankCode":1010,"StepCount":1,"FirstSalary":34500,"Increment":0,"Transport":0,"InternalMandate":1125})"},
        {{"--scale", "98", "--rank", "7", "--date", "2024-01-31"},
         R"({"RankCode":987,"StepCount":4,"FirstSalary":8285,"Increment":395,"Transport":600,"InternalMandate":null})"},
    };
    for (const ParamsCase& c : cases) {
        std::vector<std::string> args = {"params"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.json) + "\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliParams, CaptainsIncrementFollowsTheSelectedStep) {
    struct Case {
        const char* step;  // nullptr: no --step
        const char* increment;
    };
    // The rows sit on both sides of the change: step 7 still has the increment 430 and step 8 has
    // 230. Leaving the step out must give the same answer as step 0.
    const Case cases[] = {{nullptr, "430"}, {"0", "430"}, {"7", "430"}, {"8", "230"}, {"15", "230"}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {"params", "--scale", "100", "--rank", "103"};
        if (c.step) args.insert(args.end(), {"--step", c.step});
        const auto r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // The comma after the number makes the match complete; without it an increment of 2300
        // would pass for 230.
        EXPECT_NE(r.out.find(std::string("\"Increment\":") + c.increment + ","), std::string::npos)
            << (c.step ? c.step : "none") << ": " << r.out;
    }
}

TEST(CliParams, EveryRankOfTheCatalogueAnswersWithItsComposedCode) {
    int ranks = 0;
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                ++ranks;
                // ListRanks gives the code that a user types together with the scale, so the pair
                // can go to the command as it is.
                const auto r = RunCli(
                    {"params", "--scale", std::to_string(scale.code), "--rank", std::to_string(rank.code)});
                ASSERT_EQ(r.status, 0) << scale.code << "/" << rank.code << ": " << r.err;
                EXPECT_TRUE(IsJsonLine(r.out)) << r.out;
                const std::string key =
                    "{\"RankCode\":" + std::to_string(ComposeRankCode(scale.code, rank.code)) + ",";
                // Searching backwards from position 0 can match at the very start and nowhere
                // else, so this is a prefix test. The comma that ends the key keeps a code of 91
                // from matching 911.
                EXPECT_EQ(r.out.rfind(key, 0), 0u) << r.out;
            }
        }
    }
    // The count keeps the loops from passing without a single check when a list comes back empty.
    // It has to change whenever a rank is added to or removed from the catalogue.
    EXPECT_EQ(ranks, 126);
}

// A message names the fault where the case gives one; every case exits 2 with nothing on stdout.
TEST(CliParams, BadInputExitsWithStatusTwoAndPrintsNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Several rows sit just past a limit. Rank 6 of scale 1 has 15 steps, so step 16 is the first
    // refused one. 65537 is 65536 + 1 and would become the valid scale 1 if it were cut to 16
    // bits, so the range has to be checked before any narrowing.
    const Case cases[] = {
        {{"params"}, ""},
        {{"params", "--scale", "1"}, ""},
        {{"params", "--rank", "6"}, "--scale is required"},
        {{"params", "--scale", "5", "--rank", "1"}, "unknown scale 5"},
        {{"params", "--scale", "1", "--rank", "16"}, "scale 1 has no rank 16"},
        {{"params", "--scale", "91", "--rank", "911"}, ""},  // a health level is its own code, not the key
        {{"params", "--scale", "92", "--rank", "0"}, ""},    // 0 belongs to the daily wage only
        {{"params", "--scale", "1", "--rank", "6", "--step", "16"}, "--step must be from 0 to 15"},
        {{"params", "--scale", "1", "--rank", "6", "--step", "-1"}, ""},
        {{"params", "--scale", "1", "--rank", "6", "--step", "two"}, ""},
        {{"params", "--scale", "1x", "--rank", "6"}, ""},
        {{"params", "--scale", "abc", "--rank", "6"}, "--scale needs a whole number, not 'abc'"},
        {{"params", "--scale", "", "--rank", "6"}, ""},
        {{"params", "--scale", "99999999999999999999", "--rank", "6"}, ""},
        {{"params", "--scale", "65537", "--rank", "6"}, ""},
        {{"params", "--scale", "1", "--rank", "65542"}, ""},  // would wrap to rank 6 in 16 bits
        {{"params", "--scale", "1", "--rank", "6", "--rank", "7"}, ""},
        {{"params", "--scale", "1", "--rank"}, ""},
        {{"params", "--scale", "1", "--rank", "6", "--colour", "red"}, ""},
        {{"params", "--scale", "1", "--rank", "6", "extra"}, ""},
        {{"params", "--scale", "1", "--rank", "6", "--date", "2024-13-01"}, ""},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.message));
}

}  // namespace
}  // namespace zanbarud
