// Every rank of the catalogue, every step: the ladder and the details built from the real tables.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// One rank together with the sector and scale it was reached through. listPosition is its
// zero-based place in ListRanks, while code is the composed code; neither can stand in for
// rank.code.
struct CatalogueRank {
    Sector sector;
    Scale scale;
    Rank rank;
    int listPosition;
    RankCode code;
};

// Flattens the catalogue in list order, so the tests below need a single loop and can name the
// failing rank through Describe.
std::vector<CatalogueRank> AllRanks() {
    std::vector<CatalogueRank> ranks;
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            const std::vector<Rank> list = ListRanks(scale.code);
            for (std::size_t position = 0; position < list.size(); ++position) {
                ranks.push_back({sector, scale, list[position], static_cast<int>(position),
                                 ComposeRankCode(scale.code, list[position].code)});
            }
        }
    }
    return ranks;
}

std::string Describe(const CatalogueRank& r) {
    return std::string(r.scale.name) + " / " + std::string(r.rank.name) + " (" + std::to_string(r.code) + ")";
}

// The text reads back to a number that writes the same text again.
bool ReadsBackToItself(const std::string& text) { return FormatNumber(ParseNumber(text)) == text; }

// Checks the text itself, for the not-a-number text as well as the C library's spellings "inf" and
// "nan".
bool IsFiniteFigure(const std::string& text) {
    return text != kNotANumberText && text.find("inf") == std::string::npos &&
           text.find("nan") == std::string::npos;
}

TEST(RankSweep, CatalogueReachesEveryRankOnce) {
    const std::vector<CatalogueRank> ranks = AllRanks();
    // Has to change whenever a rank is added to or removed from the catalogue.
    EXPECT_EQ(ranks.size(), 126u);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        for (std::size_t j = i + 1; j < ranks.size(); ++j) {
            // Parameters are looked up by composed code, so two ranks sharing one would also share
            // their salary figures.
            EXPECT_NE(ranks[i].code, ranks[j].code) << Describe(ranks[i]) << " and " << Describe(ranks[j]);
        }
    }
}

TEST(RankSweep, EveryLadderHasItsStepsAndShowsExactFigures) {
    // Collects every drop in salary, so that one failure at the end lists them all.
    std::vector<std::string> decreasing;
    for (const CatalogueRank& r : AllRanks()) {
        SCOPED_TRACE(Describe(r));
        const std::optional<RankParameters> parameters = LookupRankParameters(r.code, 0);
        ASSERT_TRUE(parameters.has_value());
        const std::vector<StepRow> ladder = BuildStepLadder(*parameters, r.scale.code, r.code, r.sector.code);
        // The size checks are ASSERTs because front() below must not be called on an empty ladder.
        ASSERT_EQ(ladder.size(), static_cast<std::size_t>(parameters->StepCount));
        ASSERT_FALSE(ladder.empty());
        EXPECT_EQ(ladder.front().Basic, FormatNumber(parameters->FirstSalary));

        for (std::size_t i = 0; i < ladder.size(); ++i) {
            const StepRow& row = ladder[i];
            SCOPED_TRACE("step " + std::to_string(row.Step));
            EXPECT_TRUE(ReadsBackToItself(row.Basic)) << row.Basic;
            // Whole-riyal salaries give a net of at most two decimals, which "0.00" shows exactly.
            const std::string net = FormatNumber(row.Net);
            const std::size_t point = net.find('.');
            // Counts the decimals: "5559.5" has 6 characters with the point at index 4, which
            // leaves 1.
            EXPECT_TRUE(point == std::string::npos || net.size() - point - 1 <= 2) << net;
            for (bool on : {false, true}) {
                for (double rate : {0.05, 0.10, 0.15}) {
                    const std::string shown = ShownNet(row, on, rate);
                    // Writing the shown text again with two decimals must not change it.
                    EXPECT_EQ(FormatFixed2(ParseNumber(shown)), shown);
                    // While the addition is off, the rate passed in must have no effect. While it
                    // is on, the extra is a share of the basic salary, not of the net.
                    const double expected = on ? row.Net + ParseNumber(row.Basic) * rate : row.Net;
                    // Rounding to two decimals moves a figure by at most half a cent.
                    EXPECT_NEAR(ParseNumber(shown), expected, 0.005) << shown;
                }
            }
            // Equal neighbours are accepted; only a lower salary on a higher step is recorded.
            if (i > 0 && ParseNumber(row.Basic) < ParseNumber(ladder[i - 1].Basic)) {
                decreasing.push_back(Describe(r) + " step " + std::to_string(row.Step));
            }
        }
    }
    EXPECT_TRUE(decreasing.empty()) << ::testing::PrintToString(decreasing);
}

TEST(RankSweep, EveryStepsDetailsAreFiniteAndMatchTheLadder) {
    for (const CatalogueRank& r : AllRanks()) {
        SCOPED_TRACE(Describe(r));
        // The ladder comes from the parameters for step 0, but each step's details below come from
        // a lookup with the step's own number, as these can differ.
        const std::optional<RankParameters> atRankSelection = LookupRankParameters(r.code, 0);
        ASSERT_TRUE(atRankSelection.has_value());
        const std::vector<StepRow> ladder =
            BuildStepLadder(*atRankSelection, r.scale.code, r.code, r.sector.code);
        const std::vector<std::string> basics = LadderBasics(ladder);

        // k is the zero-based index into the ladder; the lookup and the shown step number use k +
        // 1.
        for (int k = 0; k < static_cast<int>(ladder.size()); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            const std::optional<RankParameters> parameters = LookupRankParameters(r.code, k + 1);
            ASSERT_TRUE(parameters.has_value());
            for (double rate : {0.05, 0.10, 0.15}) {
                const StepDetails d = ComputeStepDetails(r.sector.code, r.scale.code, r.listPosition,
                                                         *parameters, basics, k, rate);
                // These nine must be filled for every step. The internal mandate allowance is left
                // out because it may be empty, and is checked separately below.
                const std::vector<const std::string*> figures = {
                    &d.StepNumber,         &d.BasicSalary,        &d.HourValue,
                    &d.TransportAllowance, &d.AnnualIncrement,    &d.RetirementDeduction,
                    &d.NetSalary,          &d.CostOfLivingAmount, &d.NetWithCostOfLiving};
                for (const std::string* figure : figures) {
                    EXPECT_FALSE(figure->empty());
                    EXPECT_TRUE(IsFiniteFigure(*figure)) << *figure;
                    EXPECT_TRUE(ReadsBackToItself(*figure)) << *figure;
                }
                // Empty exactly when the parameters hold no internal mandate value, so a missing
                // value is not shown as a zero.
                EXPECT_EQ(d.InternalMandateAllowance.empty(), !parameters->InternalMandate.has_value());
                EXPECT_EQ(d.StepNumber, std::to_string(k + 1));
                EXPECT_EQ(d.BasicSalary, ladder[static_cast<std::size_t>(k)].Basic);

                // The details' net is the ladder's, plus the hours allowance in the health sector.
                double ladderNet = ladder[static_cast<std::size_t>(k)].Net;
                // Adds the hour value as the cell shows it, read back from its text, not an
                // unrounded quotient.
                if (r.sector.code == kHealthSectorCode) ladderNet += ParseNumber(d.HourValue);
                EXPECT_EQ(d.NetSalary, FormatNumber(ladderNet));
            }
        }
    }
}

// Pins down a rank whose increment changes partway: steps 1 to 7 show 430, and steps 8 to 15 show
// 230.
TEST(RankSweep, CaptainsIncrementCellFollowsTheSelectedStep) {
    const RankCode captain = ComposeRankCode(100, 103);
    const std::optional<RankParameters> atRankSelection = LookupRankParameters(captain, 0);
    ASSERT_TRUE(atRankSelection.has_value());
    const std::vector<std::string> basics = LadderBasics(BuildStepLadder(*atRankSelection, 100, captain, 3));
    // Stops here if the count is wrong, since basics[14] is read below.
    ASSERT_EQ(basics.size(), 15u);
    for (int step = 1; step <= 15; ++step) {
        // Takes the rank's list position 2 and its own code 103, not the composed code used for
        // the lookup above. The step is passed as a zero-based index.
        const SelectedStep selected = ComputeSelectedStep(3, 100, 2, 103, basics, step - 1, 0.15);
        ASSERT_TRUE(selected.Parameters.has_value());
        EXPECT_EQ(selected.Details.AnnualIncrement, step >= 8 ? "230" : "430") << step;
    }
    // Indexes 7 and 14 are steps 8 and 15. The difference, 13540 - 11930 = 1610, is seven
    // increments of 230.
    EXPECT_EQ(basics[7], "11930");
    EXPECT_EQ(basics[14], "13540");
}

// A health level's composed code is not its own code: the rates are found by the own code all the same.
TEST(RankSweep, SelectedHealthStepFindsItsMandateRates) {
    const std::optional<RankParameters> atRankSelection = LookupRankParameters(ComposeRankCode(91, 3), 0);
    ASSERT_TRUE(atRankSelection.has_value());
    const std::vector<std::string> basics =
        LadderBasics(BuildStepLadder(*atRankSelection, 91, ComposeRankCode(91, 3), kHealthSectorCode));
    // Passes the level's own code 3, where the ladder above needed the composed one. Mixing the
    // two up would look for the rates under the wrong key.
    const SelectedStep selected = ComputeSelectedStep(kHealthSectorCode, 91, 2, 3, basics, 0, 0.15);
    ASSERT_TRUE(selected.Parameters.has_value());
    ASSERT_TRUE(selected.Rates.has_value());
    EXPECT_EQ(FormatNumber(selected.Rates->InternalMandateRate), "525");
    EXPECT_EQ(selected.Details.BasicSalary, "13830");
}

TEST(RankSweep, SixthRankFromTheTables) {
    const std::optional<RankParameters> parameters = LookupRankParameters(ComposeRankCode(1, 6), 0);
    ASSERT_TRUE(parameters.has_value());
    const std::vector<StepRow> ladder = BuildStepLadder(*parameters, 1, ComposeRankCode(1, 6), 1);
    ASSERT_EQ(ladder.size(), 15u);
    // Position 5 is the sixth rank in the list, and index 4 goes with the lookup for step 5.
    const StepDetails d =
        ComputeStepDetails(1, 1, 5, LookupRankParameters(6, 5).value(), LadderBasics(ladder), 4, 0.10);
    EXPECT_EQ(d.BasicSalary, "5450");
    EXPECT_EQ(d.HourValue, "35.16");
    EXPECT_EQ(d.InternalMandateAllowance, "240");
    EXPECT_EQ(d.NetSalary, "5559.5");
    // 10% of the basic salary 5450 is 545, and 5559.5 + 545 = 6104.5. Taking 10% of the net
    // instead would add 555.95.
    EXPECT_EQ(d.NetWithCostOfLiving, "6104.5");
}

}  // namespace
}  // namespace zanbarud
