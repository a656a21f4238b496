#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::IsJsonLine;
using testing::IsUsageError;
using testing::OutputLines;
using testing::RunCli;
using testing::Split;

std::vector<std::string> CareerArgs(std::vector<std::string> more) {
    std::vector<std::string> args = {"career"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliCareer, TsvRowsInColumnOrderWithoutHeader) {
    const auto r = RunCli(CareerArgs(
        {"--scale", "1", "--rank", "6", "--step", "14", "--years", "3", "--promote", "2:7", "--rate", "10"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "0\t6\tالمرتبة السادسة\t14\t7835\t7729.85\t8513.35\n"
              "1\t6\tالمرتبة السادسة\t15\t8100\t7971\t8781\n"
              "2\t7\tالمرتبة السابعة\t11\t8360\t8207.6\t9043.6\n"
              "3\t7\tالمرتبة السابعة\t12\t8675\t8494.25\t9361.75\n");
}

TEST(CliCareer, CsvHasTheSameRowsAsTsv) {
    const std::vector<std::string> base = {"--scale", "7",       "--rank", "71",     "--step",
                                           "4",       "--years", "3",      "--rate", "15"};
    std::vector<std::string> csvArgs = base;
    csvArgs.insert(csvArgs.end(), {"--format", "csv"});
    const auto tsv = RunCli(CareerArgs(base));
    const auto csv = RunCli(CareerArgs(csvArgs));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> tsvLines = OutputLines(tsv.out);
    const std::vector<std::string> csvLines = OutputLines(csv.out);
    ASSERT_EQ(tsvLines.size(), 4u);
    ASSERT_EQ(csvLines.size(), tsvLines.size());
    for (std::size_t i = 0; i < tsvLines.size(); ++i)
        EXPECT_EQ(Split(csvLines[i], ','), Split(tsvLines[i], '\t'));
}

TEST(CliCareer, JsonRowsServiceYearsAndPension) {
    const auto r = RunCli(CareerArgs({"--scale", "100", "--rank", "103", "--step", "14", "--years", "2",
                                      "--service", "33", "--rate", "10", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(IsJsonLine(r.out)) << r.out;
    // 35 years of military service earn the whole last basic salary.
    EXPECT_EQ(r.out,
              R"({"Rows":[{"Year":"0","Rank":"103","RankName":"نقيب","Step":"14","BasicSalary":"13310",)"
              R"("NetSalary":"13212.1","NetWithCostOfLiving":"14543.1"},)"
              R"({"Year":"1","Rank":"103","RankName":"نقيب","Step":"15","BasicSalary":"13540",)"
              R"("NetSalary":"13421.4","NetWithCostOfLiving":"14775.4"},)"
              R"({"Year":"2","Rank":"103","RankName":"نقيب","Step":"15","BasicSalary":"13540",)"
              R"("NetSalary":"13421.4","NetWithCostOfLiving":"14775.4"}],)"
              R"("ServiceYears":"35","RetirementPension":"13540"})"
              "\n");
}

// Each row's three figures are what the step command prints for that rank, step and rate.
TEST(CliCareer, RowsAgreeWithTheStepCommandInEverySector) {
    const std::vector<std::vector<std::string>> careers = {
        {"--scale", "1", "--rank", "6", "--step", "13", "--years", "4", "--promote", "3:7"},
        {"--scale", "7", "--rank", "71", "--step", "4", "--years", "3", "--promote", "3:72"},
        {"--scale", "91", "--rank", "1", "--step", "3", "--years", "3", "--promote", "2:2"},
        {"--scale", "100", "--rank", "103", "--step", "6", "--years", "3"},
        {"--scale", "102", "--rank", "132", "--step", "1", "--years", "2", "--promote", "1:131"},
    };
    for (std::vector<std::string> career : careers) {
        const std::string scale = career[1];
        career.insert(career.end(), {"--rate", "5"});
        const auto r = RunCli(CareerArgs(career));
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& line : OutputLines(r.out)) {
            const std::vector<std::string> f = Split(line, '\t');
            ASSERT_EQ(f.size(), 7u) << line;
            const auto step =
                RunCli({"step", "--scale", scale, "--rank", f[1], "--step", f[3], "--rate", "5"});
            ASSERT_EQ(step.status, 0) << step.err;
            for (const auto& [key, value] : {std::pair<std::string, std::string>{"BasicSalary", f[4]},
                                             {"NetSalary", f[5]},
                                             {"NetWithCostOfLiving", f[6]}}) {
                EXPECT_NE(step.out.find("\"" + key + "\":\"" + value + "\""), std::string::npos)
                    << scale << " " << line << " " << key;
            }
        }
    }
}

TEST(CliCareer, OptionsMayStandBeforeTheirValuesInAnyOrder) {
    const auto a = RunCli(CareerArgs({"--years", "2", "--promote", "2:7", "--rank", "6", "--promote", "1:8",
                                      "--scale", "1", "--step", "1", "--rate", "10"}));
    ASSERT_EQ(a.status, 0) << a.err;
    // Year 1 goes to the eighth rank, year 2 back to the seventh.
    const std::vector<std::string> lines = OutputLines(a.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Split(lines[1], '\t')[1], "8");
    EXPECT_EQ(Split(lines[2], '\t')[1], "7");
}

TEST(CliCareer, UsageErrors) {
    const std::vector<std::string> base = {"--scale", "1", "--rank", "6", "--step", "1"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = base;
        args.insert(args.end(), more.begin(), more.end());
        return CareerArgs(args);
    };
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    const Case cases[] = {
        {with({}), "--years is required"},
        {with({"--years", "0"}), "--years must be from 1 to 40"},
        {with({"--years", "41"}), "--years must be from 1 to 40"},
        {with({"--years", "x"}), "--years needs a whole number"},
        {CareerArgs({"--scale", "1", "--rank", "6", "--step", "16", "--years", "2"}),
         "--step must be from 1 to 15"},
        {CareerArgs({"--scale", "1", "--rank", "6", "--years", "2"}), "--step is required"},
        {CareerArgs({"--scale", "1", "--rank", "71", "--step", "1", "--years", "2"}),
         "scale 1 has no rank 71"},
        {with({"--years", "2", "--promote", "3:7"}), "--promote years must be from 1 to 2"},
        {with({"--years", "2", "--promote", "0:7"}), "--promote years must be from 1 to 2"},
        {with({"--years", "2", "--promote", "1:7", "--promote", "1:8"}), "two promotions in one year"},
        {with({"--years", "2", "--promote", "1:71"}), "scale 1 has no rank 71"},
        {with({"--years", "2", "--promote", "1"}), "--promote needs YEAR:RANK"},
        {with({"--years", "2", "--promote", "a:7"}), "--promote needs YEAR:RANK"},
        {with({"--years", "2", "--service", "-1"}), "--service must be from 0"},
        {with({"--years", "2", "--rate", "7"}), "--rate"},
        {with({"--years", "2", "--format", "xml"}), "--format must be tsv, csv or json"},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.what));
}

}  // namespace
}  // namespace zanbarud
