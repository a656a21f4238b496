/*
 * Runs the `step` command through RunCli and checks the explanation sentences that `--explain`
 * adds to its JSON output. A helper cuts one step object in two, so that figures and explanations
 * become separate maps sharing the same field names and can be compared key by key. The first test
 * applies one general rule over a range of scales, while the later ones pin particular wording and
 * count explanations over a whole array of steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::IsJsonLine;
using testing::RunCli;
using testing::StringMembers;

// Splits one step object into its figures and its Explanations object.
void Parts(const std::string& step, std::map<std::string, std::string>& figures,
           std::map<std::string, std::string>& explanations) {
    const std::string marker = ",\"Explanations\":{";
    const std::size_t at = step.find(marker);
    // ASSERT_NE returns from the enclosing function on failure and so needs a void one, which is
    // why the two maps are handed back by reference.
    ASSERT_NE(at, std::string::npos) << step;
    // The cut removes the closing brace of the figures and the opening brace of the explanations,
    // so each half gets its own back.
    figures = StringMembers(step.substr(0, at) + "}");
    explanations = StringMembers("{" + step.substr(at + marker.size()));
}

// The details fields that may be explained: all but the step number and the four mandate rates.
const std::span<const char* const> kDetailsFields = std::span(testing::kStepFields).subspan(1, 9);

// In every sector, one explanation per non-empty details field (never the step number nor a rate), ending
// with " = " and exactly the field's text.
TEST(CliStepExplain, OneSentencePerShownFigureEndingInIt) {
    // Each triple is scale, rank and step, in the order the arguments are built below.
    const std::vector<std::vector<std::string>> steps = {
        {"1", "6", "5"},  {"8", "0", "2"},     {"7", "71", "6"},    {"6", "61", "3"},    {"91", "1", "2"},
        {"95", "1", "1"}, {"100", "103", "9"}, {"101", "111", "4"}, {"102", "131", "1"}, {"103", "124", "7"}};
    for (const std::vector<std::string>& s : steps) {
        const auto r =
            RunCli({"step", "--scale", s[0], "--rank", s[1], "--step", s[2], "--rate", "10", "--explain"});
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(IsJsonLine(r.out)) << r.out;
        std::map<std::string, std::string> figures;
        std::map<std::string, std::string> explanations;
        Parts(r.out, figures, explanations);
        std::size_t shown = 0;
        for (const char* field : kDetailsFields) {
            SCOPED_TRACE(s[0] + "/" + s[1] + "/" + s[2] + " " + field);
            // An empty figure must still be present as a key, since `at` throws on a missing one.
            const std::string& figure = figures.at(field);
            if (figure.empty()) {
                EXPECT_EQ(explanations.count(field), 0u);
                continue;
            }
            ++shown;
            ASSERT_EQ(explanations.count(field), 1u);
            const std::string& sentence = explanations.at(field);
            const std::string ending = " = " + figure;
            // Strictly greater, so the sentence has some text before the ending; it also keeps the
            // unsigned subtraction below from wrapping around.
            ASSERT_GT(sentence.size(), ending.size());
            EXPECT_EQ(sentence.substr(sentence.size() - ending.size()), ending);
        }
        // Every shown field has been found by now, so equal counts rule out extra keys such as the
        // step number or a rate.
        EXPECT_EQ(explanations.size(), shown) << s[0];
    }
}

TEST(CliStepExplain, TheTablesValuesSayWhichTableAndRow) {
    const auto r =
        RunCli({"step", "--scale", "91", "--rank", "2", "--step", "1", "--rate", "10", "--explain"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<std::string, std::string> figures;
    std::map<std::string, std::string> explanations;
    Parts(r.out, figures, explanations);
    for (const char* field : {"TransportAllowance", "AnnualIncrement", "InternalMandateAllowance"}) {
        // Row code 912 matches scale 91 followed by rank 2 from the command line.
        EXPECT_NE(explanations.at(field).find("جدول معايير المراتب، صف الرمز 912"), std::string::npos)
            << field;
    }
    EXPECT_NE(explanations.at("HourValue").find("جدول نسب بدل الساعات"), std::string::npos);
    EXPECT_NE(explanations.at("HourValue").find("11790 × 0.65"), std::string::npos);
}

TEST(CliStepExplain, EveryStepOfAnArrayIsExplainedAndPlainStepsAreNot) {
    const auto all =
        RunCli({"step", "--scale", "100", "--rank", "103", "--step", "all", "--rate", "10", "--explain"});
    ASSERT_EQ(all.status, 0) << all.err;
    // One object per step, 15 in all; steps 8 to 15 make the 8 counted next.
    EXPECT_EQ(testing::CountOf(all.out, "\"Explanations\":{"), 15u);
    // Step 8 onwards the captain's basic salary is explained in two runs of increments.
    EXPECT_EQ(testing::CountOf(all.out, "× العلاوة 230"), 8u);
    const auto plain = RunCli({"step", "--scale", "100", "--rank", "103", "--step", "all", "--rate", "10"});
    EXPECT_EQ(plain.out.find("Explanations"), std::string::npos);
}

}  // namespace
}  // namespace zanbarud
