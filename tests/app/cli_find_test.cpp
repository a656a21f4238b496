#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

TEST(CliFind, EachFormat) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"find", "--basic", "5450"},
         "1\tموظف رسمي\t6\tالمرتبة السادسة\t05\t5450\n98\t مساعد صحي ب\t4\tالمستوى الرابع\t04\t5450\n"},
        {{"find", "--basic", "11930", "--format", "csv"}, "100,الضباط,103,نقيب,08,11930\n"},
        {{"find", "--basic", "5505.5", "--within", "4.5", "--format", "json"},
         R"([{"Scale":"1","ScaleName":"موظف رسمي","Rank":"5","RankName":"المرتبة الخامسة","Step":"09",)"
         R"("BasicSalary":"5510"},{"Scale":"7","ScaleName":"كادر المدرسين","Rank":"71","RankName":"المستوى الاول",)"
         R"("Step":"06","BasicSalary":"5510"}])"
         "\n"},
        {{"find", "--basic", "1"}, ""},
        {{"find", "--basic", "1", "--format", "csv"}, ""},
        {{"find", "--basic", "1", "--format", "json"}, "[]\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out) << c.args[2];
    }
}

// Each match is a row of that rank's own ladder: the step and the basic salary as the ladder prints them.
TEST(CliFind, MatchesAreLadderRows) {
    const auto r = RunCli({"find", "--basic", "9000", "--within", "300", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    for (const std::string& line : testing::OutputLines(r.out)) {
        const std::vector<std::string> f = testing::Split(line, ',');
        ASSERT_EQ(f.size(), 6u) << line;
        const auto ladder = RunCli({"ladder", "--scale", f[0], "--rank", f[2]});
        EXPECT_NE(ladder.out.find(f[4] + "\t" + f[5] + "\t"), std::string::npos) << line;
        const double basic = std::stod(f[5]);
        EXPECT_LE(basic, 9300);
        EXPECT_GE(basic, 8700);
    }
}

TEST(CliFind, JsonIsValid) {
    const auto r = RunCli({"find", "--basic", "5000", "--within", "500", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(IsJsonLine(r.out));
}

TEST(CliFind, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    const Case cases[] = {
        {{"find"}, "--basic is required"},
        {{"find", "--basic", "abc"}, "--basic needs an amount"},
        {{"find", "--basic", "-5"}, "--basic needs an amount"},
        {{"find", "--basic", "5450", "--within", "-1"}, "--within needs an amount"},
        {{"find", "--basic", "5450", "--within", "x"}, "--within needs an amount"},
        {{"find", "--basic", "1.2.3"}, "--basic needs an amount"},
        {{"find", "--basic", "."}, "--basic needs an amount"},
        {{"find", "--basic", "5450", "--format", "xml"}, "--format must be"},
        {{"find", "--basic", "5450", "--scale", "1"}, "unknown option '--scale'"},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.what));
}

}  // namespace
}  // namespace zanbarud
