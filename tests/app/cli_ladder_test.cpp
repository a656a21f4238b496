/*
 * Runs the ladder command through RunCli and checks its status, its error text and its rows of
 * step, basic salary and net. LadderArgs builds the argument list, and Lines cuts the output into
 * rows for the tests that look at single steps. Most amounts are written out as literals, so they
 * do not move with the model; one test instead walks the catalogue and takes the tab-separated
 * output as the source from which it rebuilds the CSV and the JSON.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.hpp"
#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

using testing::CountOf;
using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

// getline drops the LF, and a closing LF does not add an empty last row, so the size equals the
// number of rows printed. A CR would stay in its row, and empty output gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The extra options go after the scale and rank in the order given, which lets a case repeat an
// option or leave the last one without its value.
std::vector<std::string> LadderArgs(const char* scale, const char* rank, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"ladder", "--scale", scale, "--rank", rank};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliLadder, SixthRankPrintsFifteenTabSeparatedRowsWithoutHeader) {
    const auto r = RunCli(LadderArgs("1", "6"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    // The count must hold before the fixed indexes below are read, hence ASSERT: lines[14] is the
    // last of 15.
    ASSERT_EQ(lines.size(), 15u) << r.out;
    // The three rows fit a net of basic × 0.91 + 600: 4390 × 0.91 = 3994.90, and 600 more is
    // 4594.90. The increment is 265, so step 5 is 4390 + 4 × 265 = 5450 and step 15 is 4390 + 14 ×
    // 265 = 8100.
    EXPECT_EQ(lines[0], "01\t4390\t4594.90");
    EXPECT_EQ(lines[4], "05\t5450\t5559.50");
    EXPECT_EQ(lines[14], "15\t8100\t7971.00");
    for (const std::string& line : lines) EXPECT_EQ(CountOf(line, "\t"), 2u) << line;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

// Golden rows of the ladder's three special rules and of the plain net of a health level.
TEST(CliLadder, RowsOfTheSpecialRules) {
    struct Case {
        const char* scale;
        const char* rank;
        std::size_t rows;
        std::size_t index;  // from 0
        const char* line;
    };
    // For 7/71 the increment is 260: steps 7 to 25 climb 18 × 260, from 5770 to 10450, while step
    // 5 to 6 climbs 605. For 100/103 it is 430 up to step 7 (9120 + 6 × 430 = 11700), then 230
    // (11930 + 7 × 230 = 13540). The captain's first net is 9120 × 0.91 + 600 + 500 = 9399.20.
    const Case cases[] = {
        // Teachers: steps 1 to 5 add one increment, step 6 jumps (s × increment plus the level's offset).
        {"7", "71", 25, 4, "05\t4905\t4863.55"},
        {"7", "71", 25, 5, "06\t5510\t5414.10"},
        {"7", "71", 25, 6, "07\t5770\t5650.70"},
        {"7", "71", 25, 24, "25\t10450\t9909.50"},
        {"7", "73", 25, 5, "06\t7800\t7698.00"},
        // The captain's increment drops to 230 from step 8; every military net includes the 500.
        {"100", "103", 15, 0, "01\t9120\t9399.20"},
        {"100", "103", 15, 6, "07\t11700\t11747.00"},
        {"100", "103", 15, 7, "08\t11930\t11956.30"},
        {"100", "103", 15, 14, "15\t13540\t13421.40"},
        {"100", "1010", 1, 0, "01\t34500\t31895.00"},
        {"8", "0", 2, 0, "01\t3250\t3357.50"},
        {"8", "0", 2, 1, "02\t3450\t3539.50"},
        // The ladder leaves the health hours allowance out of the net.
        {"91", "1", 4, 1, "02\t10410\t10073.10"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(LadderArgs(c.scale, c.rank));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        // A wrong row count ends the test here, before c.index could reach past the end of the
        // vector.
        ASSERT_EQ(lines.size(), c.rows) << c.scale << "/" << c.rank;
        EXPECT_EQ(lines[c.index], c.line) << c.scale << "/" << c.rank;
    }
}

TEST(CliLadder, WithAllowanceAddsTheAllowanceAtTheRateToTheNetColumnOnly) {
    struct Case {
        std::vector<std::string> more;
        const char* firstLine;
    };
    // The allowance is taken on the basic salary and added to the net without a deduction: 4390 ×
    // 0.15 = 658.50, and 4594.90 + 658.50 = 5253.40. At 10% it is 439.00 and at 5% it is 219.50.
    // The basic column stays 4390.
    const Case cases[] = {
        {{"--with-allowance", "--rate", "15"}, "01\t4390\t5253.40"},
        {{"--with-allowance", "--rate", "10"}, "01\t4390\t5033.90"},
        {{"--rate=5", "--with-allowance"}, "01\t4390\t4814.40"},
        // The rate alone changes nothing: the switch is off.
        {{"--rate", "15"}, "01\t4390\t4594.90"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(LadderArgs("1", "6", c.more));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_EQ(lines[0], c.firstLine) << c.more.front();
    }
    // The military net with the allowance keeps its 500: 9399.20 + 9120 × 0.15.
    const auto captain = RunCli(LadderArgs("100", "103", {"--with-allowance", "--rate", "15"}));
    ASSERT_EQ(captain.status, 0) << captain.err;
    EXPECT_EQ(Lines(captain.out).at(0), "01\t9120\t10767.20");
}

// The default rate is the one the main window starts with on that day: 5% before the Hijri year 1430,
// 10% in 1430 (29 December 2008 to 17 December 2009), 15% after.
TEST(CliLadder, DateChoosesTheDefaultRateByItsHijriYear) {
    struct Case {
        const char* date;
        const char* firstLine;
    };
    // Both changes of rate are tested on each side, one day apart, so a conversion off by a single
    // day fails: 28 December 2008 still gives 5%, the 29th gives 10%.
    const Case cases[] = {
        {"2008-01-01", "01\t4390\t4814.40"},  // 1428
        {"2008-12-28", "01\t4390\t4814.40"},  // 30 Dhu al-Hijjah 1429
        {"2008-12-29", "01\t4390\t5033.90"},  // 1 Muharram 1430
        {"2009-12-17", "01\t4390\t5033.90"},  // the last day of 1430
        {"2009-12-18", "01\t4390\t5253.40"},  // 1 Muharram 1431
        {"2026-12-22", "01\t4390\t5253.40"},  // 1448
    };
    for (const Case& c : cases) {
        const auto r = RunCli(LadderArgs("1", "6", {"--with-allowance", "--date", c.date}));
        ASSERT_EQ(r.status, 0) << c.date << ": " << r.err;
        EXPECT_EQ(Lines(r.out).at(0), c.firstLine) << c.date;
    }
    // An explicit rate wins over the date's.
    const auto r = RunCli(LadderArgs("1", "6", {"--with-allowance", "--date", "2008-01-01", "--rate", "15"}));
    EXPECT_EQ(Lines(r.out).at(0), "01\t4390\t5253.40");
    // Today's date gives one of the three rates (whichever it is).
    const auto today = RunCli(LadderArgs("1", "6", {"--with-allowance"}));
    ASSERT_EQ(today.status, 0) << today.err;
    const std::string first = Lines(today.out).at(0);
    EXPECT_TRUE(first == "01\t4390\t4814.40" || first == "01\t4390\t5033.90" || first == "01\t4390\t5253.40")
        << first;
}

TEST(CliLadder, CsvAndJsonShapes) {
    const auto csv = RunCli(LadderArgs("8", "0", {"--format", "csv"}));
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "01,3250,3357.50\n02,3450,3539.50\n");

    const auto json = RunCli(LadderArgs("8", "0", {"--format=json"}));
    EXPECT_EQ(json.status, 0) << json.err;
    // All three fields are JSON strings, so the step keeps its leading zero and the net its two
    // decimals; as a number, 01 would not be valid JSON and 3357.50 could lose its last zero.
    EXPECT_EQ(json.out,
              R"([{"Step":"01","Basic":"3250","Net":"3357.50"},{"Step":"02","Basic":"3450","Net":"3539.50"}])"
              "\n");

    const auto tsv = RunCli(LadderArgs("8", "0", {"--format", "tsv"}));
    EXPECT_EQ(tsv.out, "01\t3250\t3357.50\n02\t3450\t3539.50\n");

    const auto allowance =
        RunCli(LadderArgs("1", "6", {"--format", "json", "--with-allowance", "--rate", "15"}));
    ASSERT_TRUE(IsJsonLine(allowance.out)) << allowance.out;
    EXPECT_EQ(CountOf(allowance.out, "{\"Step\":"), 15u);
    // rfind with position 0 can match at the start alone, so this is a prefix test; the comma that
    // closes the prefix shows that another row follows.
    EXPECT_EQ(allowance.out.rfind(R"([{"Step":"01","Basic":"4390","Net":"5253.40"},)", 0), 0u)
        << allowance.out;
}

// Every rank's ladder in the three formats carries the same rows.
TEST(CliLadder, TheThreeFormatsAgreeForEveryRank) {
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                const std::string s = std::to_string(scale.code);
                const std::string k = std::to_string(rank.code);
                const auto tsv = RunCli(LadderArgs(s.c_str(), k.c_str()));
                const auto csv = RunCli(LadderArgs(s.c_str(), k.c_str(), {"--format", "csv"}));
                const auto json = RunCli(LadderArgs(s.c_str(), k.c_str(), {"--format", "json"}));
                ASSERT_EQ(tsv.status, 0) << s << "/" << k << tsv.err;
                ASSERT_EQ(csv.status, 0) << s << "/" << k << csv.err;
                ASSERT_EQ(json.status, 0) << s << "/" << k << json.err;
                ASSERT_TRUE(IsJsonLine(json.out)) << json.out;
                const std::vector<std::string> rows = Lines(tsv.out);
                // With no rows the rebuilt CSV would be empty and the JSON [], and the comparisons
                // could pass on an empty ladder.
                ASSERT_FALSE(rows.empty()) << s << "/" << k;
                std::string expectedCsv;
                std::string expectedJson = "[";
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    std::istringstream fields(rows[i]);
                    std::string step, basic, net;
                    std::getline(fields, step, '\t');
                    std::getline(fields, basic, '\t');
                    std::getline(fields, net, '\t');
                    // Steps run from 1 without gaps and are padded to two digits: i = 8 gives 09,
                    // i = 9 gives 10.
                    const std::string expectedStep = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
                    EXPECT_EQ(step, expectedStep) << s << "/" << k;
                    // The fields are joined without quoting or escaping, which works as long as
                    // they hold plain digits and points.
                    expectedCsv += step + ',' + basic + ',' + net + '\n';
                    if (i > 0) expectedJson += ',';
                    expectedJson +=
                        "{\"Step\":\"" + step + "\",\"Basic\":\"" + basic + "\",\"Net\":\"" + net + "\"}";
                }
                expectedJson += "]\n";
                EXPECT_EQ(csv.out, expectedCsv) << s << "/" << k;
                EXPECT_EQ(json.out, expectedJson) << s << "/" << k;
            }
        }
    }
}

TEST(CliLadder, BadOptionsExitWithStatusTwoAndPrintNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Values are matched as written: 015 is refused though it equals 15, and TSV though tsv is
    // accepted. --format at the end of the list has no value at all, while --rate= has an empty
    // one and so gets the message about the allowed rates.
    const Case cases[] = {
        {{"ladder"}, "--scale is required"},
        {{"ladder", "--scale", "1"}, "--rank is required"},
        {LadderArgs("5", "1"), "unknown scale 5"},
        {LadderArgs("1", "16"), "scale 1 has no rank 16"},
        {LadderArgs("1", "6", {"--format", "xml"}), "--format must be tsv, csv or json, not 'xml'"},
        {LadderArgs("1", "6", {"--format", "TSV"}), "--format must be tsv, csv or json"},
        {LadderArgs("1", "6", {"--format"}), "--format needs a value"},
        {LadderArgs("1", "6", {"--rate", "20", "--with-allowance"}), "--rate must be 5, 10 or 15"},
        // A bad rate is refused even where it would not be used.
        {LadderArgs("1", "6", {"--rate", "7"}), "--rate must be 5, 10 or 15 (percent), not '7'"},
        {LadderArgs("1", "6", {"--rate", "15%"}), "--rate must be 5, 10 or 15"},
        {LadderArgs("1", "6", {"--rate", "0.15"}), "--rate must be 5, 10 or 15"},
        {LadderArgs("1", "6", {"--rate", "015"}), "--rate must be 5, 10 or 15"},
        {LadderArgs("1", "6", {"--rate="}), "--rate must be 5, 10 or 15"},
        {LadderArgs("1", "6", {"--with-allowance=yes"}), "--with-allowance takes no value"},
        {LadderArgs("1", "6", {"--with-allowance", "--with-allowance"}), "given more than once"},
        {LadderArgs("1", "6", {"--step", "1"}), "unknown option '--step'"},
        {LadderArgs("1", "6", {"--with-allowance", "--date", "2023-02-29"}), "--date"},
        {LadderArgs("1", "6", {"tsv"}), "unexpected argument 'tsv'"},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.message));
}

}  // namespace
}  // namespace zanbarud
