/*
 * Runs the `step` command through RunCli and checks the exit status, the JSON on stdout and the
 * messages on stderr. StepArgs builds the argument list. The status is checked before the output
 * is taken apart, so a refused command shows its own message. Some tests hold literal figures, one
 * builds the expected `all` output from single-step runs, and one walks the catalogue, so a rank
 * added there is covered without touching the test. The last two cover the default cost-of-living
 * rate and the refused options.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli_run.hpp"
#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"

namespace zanbarud {
namespace {

using testing::CountOf;
using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;
using testing::StringMembers;

// Copies the C strings into std::string, so callers may pass c_str() of a temporary. The extra
// arguments go after the three standard options, which lets a case repeat --step to provoke the
// "given more than once" message.
std::vector<std::string> StepArgs(const char* scale, const char* rank, const char* step,
                                  std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"step", "--scale", scale, "--rank", rank, "--step", step};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Step 5 of the sixth rank at 10%: every cell, in order, as the details panel and the mandate cells show it.
TEST(CliStep, SixthRankStepFiveIsTheWholeBreakdownInOrder) {
    const auto r = RunCli(StepArgs("1", "6", "5", {"--rate", "10"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The figures hang together: 5450 + 600 − 490.5 = 5559.5, and adding the 10% allowance of 545
    // gives 6104.5. The comparison is on the raw text, so a changed field order, number format or
    // final newline fails here too.
    EXPECT_EQ(r.out,
              R"({"StepNumber":"5","BasicSalary":"5450","HourValue":"35.16","TransportAllowance":"600",)"
              R"("AnnualIncrement":"265","InternalMandateAllowance":"240","RetirementDeduction":"490.5",)"
              R"("NetSalary":"5559.5","CostOfLivingAmount":"545","NetWithCostOfLiving":"6104.5",)"
              R"("InternalMandateRate":"240","ExternalMandateRate":"360","InternalTransportRate":"20",)"
              R"("ExternalTransportRate":"20"})"
              "\n");
}

// Each case lists only the cells it is about; the others are not compared. The cases without
// --rate leave out the cost-of-living cells, because the default rate follows the date.
TEST(CliStep, GoldenCellsOfTheSpecialRanks) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> expected;
    };
    // Some figures worked out: at 15% the allowance is 5450 × 0.15 = 817.5, and 5559.5 + 817.5 =
    // 6377. The consultant's 6965 is 9950 × 0.70, taken from the first step even though step 2 is
    // selected. The single-step rank has no transport, so its net is 8970 less 9%, 8162.7. The
    // captain's step 7 shows 430 although step 8 pays only 230 more (11930 − 11700).
    const Case cases[] = {
        {StepArgs("1", "6", "5", {"--rate", "15"}),
         {{"BasicSalary", "5450"},
          {"CostOfLivingAmount", "817.5"},
          {"NetWithCostOfLiving", "6377"},
          {"NetSalary", "5559.5"}}},
        // A consultant's hours allowance is 70% of the level's first salary and is part of this net.
        {StepArgs("91", "1", "2"),
         {{"StepNumber", "2"}, {"BasicSalary", "10410"}, {"HourValue", "6965"}, {"NetSalary", "17038.1"}}},
        {StepArgs("91", "1", "2"),
         {{"InternalMandateRate", "525"},
          {"ExternalMandateRate", "788"},
          {"InternalTransportRate", "20"},
          {"ExternalTransportRate", "20"}}},
        // The rank list position picks the factor: 11790 × 0.65 for the second consultant level, 16125 × 0.20
        // for the seventh pharmacist level (position 6), which has no internal mandate.
        {StepArgs("91", "2", "1"), {{"BasicSalary", "11790"}, {"HourValue", "7663.5"}}},
        {StepArgs("94", "7", "1"), {{"HourValue", "3225"}, {"InternalMandateAllowance", ""}}},
        // Military: the subsistence allowance stands in the hour-value cell and in the net.
        {StepArgs("100", "101", "1"),
         {{"BasicSalary", "6515"}, {"HourValue", "500"}, {"NetSalary", "7028.65"}}},
        // A single-step rank still has an hour value.
        {StepArgs("102", "131", "1"),
         {{"BasicSalary", "8970"},
          {"HourValue", "57.87"},
          {"TransportAllowance", "0"},
          {"NetSalary", "8162.7"}}},
        // The captain's increment cell follows the selected step.
        {StepArgs("100", "103", "7"), {{"BasicSalary", "11700"}, {"AnnualIncrement", "430"}}},
        {StepArgs("100", "103", "8"), {{"BasicSalary", "11930"}, {"AnnualIncrement", "230"}}},
        // The investigation body has no mandate rates: the four cells stay empty.
        {StepArgs("103", "121", "1"),
         {{"InternalMandateRate", ""},
          {"ExternalMandateRate", ""},
          {"InternalTransportRate", ""},
          {"ExternalTransportRate", ""}}},
        {StepArgs("8", "0", "2"), {{"BasicSalary", "3450"}, {"InternalMandateRate", ""}}},
        // A level without an internal mandate shows an empty cell.
        {StepArgs("92", "3", "1"), {{"InternalMandateAllowance", ""}}},
        // Fractional rates are written as their figures, not rounded to whole riyals.
        {StepArgs("1", "1", "1"),
         {{"InternalMandateRate", "113"},
          {"ExternalMandateRate", "169"},
          {"InternalTransportRate", "13.33"},
          {"ExternalTransportRate", "13.33"}}},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        // StringMembers takes the line apart, so the output must first be known to be one JSON
        // line. A failed ASSERT ends the whole test, and the later cases then do not run.
        ASSERT_TRUE(IsJsonLine(r.out)) << r.out;
        const std::map<std::string, std::string> fields = StringMembers(r.out);
        for (const auto& [key, value] : c.expected) {
            // Checked before at(), which would throw on a missing key and hide the output that
            // explains the failure.
            ASSERT_TRUE(fields.count(key)) << key << " missing in " << r.out;
            EXPECT_EQ(fields.at(key), value) << key << " in " << r.out;
        }
    }
}

// --step all is the array of what each single step prints, in ladder order.
TEST(CliStep, AllStepsIsTheArrayOfEverySingleStep) {
    struct Case {
        const char* scale;
        const char* rank;
        // Written out by hand rather than read from the rank parameters, so a ladder that gains or
        // loses a step is noticed here.
        int steps;
    };
    // Ladders of different lengths, down to a rank with a single step, where the array must hold
    // one object and no comma.
    const Case cases[] = {
        {"1", "6", 15}, {"7", "71", 25}, {"100", "103", 15}, {"100", "1010", 1}, {"91", "1", 4}};
    for (const Case& c : cases) {
        // The rate is given here and in the single runs below, so the two outputs cannot differ
        // through a default rate.
        const auto all = RunCli(StepArgs(c.scale, c.rank, "all", {"--rate", "10"}));
        ASSERT_EQ(all.status, 0) << all.err;
        ASSERT_TRUE(IsJsonLine(all.out)) << all.out;
        EXPECT_EQ(CountOf(all.out, "{\"StepNumber\":"), static_cast<std::size_t>(c.steps)) << c.scale;
        std::string expected = "[";
        for (int s = 1; s <= c.steps; ++s) {
            const std::string step = std::to_string(s);
            const auto one = RunCli(StepArgs(c.scale, c.rank, step.c_str(), {"--rate", "10"}));
            ASSERT_EQ(one.status, 0) << one.err;
            if (s > 1) expected += ',';
            // Drops the newline that ends a single run; inside the array the objects are separated
            // by a comma alone, and one newline follows the closing bracket.
            expected += one.out.substr(0, one.out.size() - 1);
        }
        expected += "]\n";
        EXPECT_EQ(all.out, expected) << c.scale << "/" << c.rank;
    }
}

// Every step of every rank answers with the fourteen fields in order, each a string.
TEST(CliStep, EveryStepOfEveryRankHasTheFourteenFields) {
    std::string prefix;
    for (const char* field : testing::kStepFields) {
        prefix += prefix.empty() ? "{\"" : ",\"";
        prefix += field;
    }
    // Goes down the catalogue from sector to scale to rank, each list asked for with the code of
    // the level above.
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                // The step count expected below comes from the model, found by the code composed
                // of scale and rank, while the command is given the two codes separately.
                const auto p = LookupRankParameters(ComposeRankCode(scale.code, rank.code), 0);
                ASSERT_TRUE(p.has_value());
                // The to_string temporaries live until the end of this full expression, and
                // StepArgs has copied their text by then.
                const auto r = RunCli(StepArgs(std::to_string(scale.code).c_str(),
                                               std::to_string(rank.code).c_str(), "all", {"--rate", "15"}));
                ASSERT_EQ(r.status, 0) << scale.code << "/" << rank.code << ": " << r.err;
                ASSERT_TRUE(IsJsonLine(r.out)) << r.out;
                // The pattern includes the opening quote of the value, so a step number written as
                // a bare JSON number would not be counted.
                EXPECT_EQ(CountOf(r.out, "{\"StepNumber\":\""), static_cast<std::size_t>(p->StepCount));
                // Each field must occur once per step with a string value. For a rank of 15 steps
                // that means 15 matches for each name; a cell without a figure still counts, since
                // it is written as an empty string.
                for (const char* field : testing::kStepFields) {
                    EXPECT_EQ(CountOf(r.out, std::string("\"") + field + "\":\""),
                              static_cast<std::size_t>(p->StepCount))
                        << field << " in " << scale.code << "/" << rank.code;
                }
                EXPECT_EQ(CountOf(r.out, "null"), 0u);
            }
        }
    }
}

TEST(CliStep, DateChoosesTheDefaultRate) {
    struct Case {
        const char* date;
        const char* amount;  // of 4390
    };
    // The basic salary is 4390, so 5% is 219.5, 10% is 439 and 15% is 658.5; the amount alone
    // tells which rate was chosen.
    const Case cases[] = {
        {"2008-01-01", "219.5"},  // 1428: 5%
        {"2008-12-28", "219.5"},  // 1429: 5%
        {"2009-06-01", "439"},    // 1430: 10%
        {"2026-12-22", "658.5"},  // 1448: 15%
    };
    for (const Case& c : cases) {
        const auto r = RunCli(StepArgs("1", "6", "1", {"--date", c.date}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(StringMembers(r.out).at("CostOfLivingAmount"), c.amount) << c.date;
    }
    // An explicit rate wins over the date: the same date gives 658.5 in the table above, but 5%
    // gives 219.5.
    const auto explicitRate = RunCli(StepArgs("1", "6", "1", {"--date", "2026-12-22", "--rate", "5"}));
    EXPECT_EQ(StringMembers(explicitRate.out).at("CostOfLivingAmount"), "219.5");
}

TEST(CliStep, BadOptionsExitWithStatusTwoAndPrintNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The upper bound in the range message is the last step of the chosen rank: 15 for rank 6, 1
    // for rank 1010. A number outside the range, such as -3, gets that message; text that does not
    // read as a step number gets the other one. That includes `ALL` in capitals, the empty string
    // and the long run of nines.
    const Case cases[] = {
        {{"step", "--scale", "1", "--rank", "6"}, "--step is required"},
        {{"step", "--scale", "1", "--step", "1"}, "--rank is required"},
        {StepArgs("1", "6", "0"), "--step must be from 1 to 15"},
        {StepArgs("1", "6", "16"), "--step must be from 1 to 15"},
        {StepArgs("1", "6", "-3"), "--step must be from 1 to 15"},
        {StepArgs("100", "1010", "2"), "--step must be from 1 to 1"},
        {StepArgs("1", "6", "ALL"), "--step needs a step number or all, not 'ALL'"},
        {StepArgs("1", "6", "five"), "--step needs a step number or all"},
        {StepArgs("1", "6", ""), "--step needs a step number or all"},
        {StepArgs("1", "6", "99999999999999999999"), "--step needs a step number or all"},
        {StepArgs("1", "6", "5", {"--rate", "12"}), "--rate must be 5, 10 or 15"},
        {StepArgs("1", "6", "all", {"--rate", "ten"}), "--rate must be 5, 10 or 15"},
        {StepArgs("1", "6", "5", {"--with-allowance"}), "unknown option '--with-allowance'"},
        {StepArgs("1", "6", "5", {"--step", "6"}), "given more than once"},
        {StepArgs("9", "6", "5"), "unknown scale 9"},
        {StepArgs("91", "8", "1"), "scale 91 has no rank 8"},
        {StepArgs("1", "6", "5", {"--date", "2024-02-30"}), "--date"},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.message));
}

}  // namespace
}  // namespace zanbarud
