#include "app/cli_main.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::IsUsageError;
using testing::RunCli;

TEST(CliMain, HelpListsEveryCommandOnStdout) {
    for (const char* flag : {"--help", "-h"}) {
        const auto r = RunCli({flag});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        for (const char* command :
             {"catalogue", "params --scale S --rank R [--step K]", "rates --scale S --rank R --step K",
              "misc [--category C [--sub U [--position P]]]",
              "ladder --scale S --rank R [--rate 5|10|15] [--with-allowance] [--format tsv|csv|json]",
              "step --scale S --rank R --step K|all [--rate 5|10|15]", "notes --scale S --rank R",
              "--date YYYY-MM-DD"}) {
            EXPECT_NE(r.out.find(command), std::string::npos) << command;
        }
    }
}

TEST(CliMain, VersionPrintsTheProgramVersion) {
    const auto r = RunCli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "zanbarud 4.1.0\n");
}

TEST(CliMain, CommandHelpShowsThatCommandOnly) {
    const auto r = RunCli({"rates", "--scale", "1", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("zanbarud rates --scale S --rank R --step K"), std::string::npos);
    EXPECT_EQ(r.out.find("zanbarud misc"), std::string::npos);
}

TEST(CliMain, NoCommandOrAnUnknownOneIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "zanbarud COMMAND [OPTIONS]"},
        {{"ladders"}, "unknown command 'ladders'"},
        {{"--scale", "1"}, "unknown command '--scale'"},
        {{""}, "unknown command ''"},
        {{"PARAMS"}, "unknown command 'PARAMS'"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// --date is accepted by every command and checked by every command.
TEST(CliMain, EveryCommandValidatesTheDate) {
    const std::vector<std::vector<std::string>> commands = {
        {"catalogue"},
        {"params", "--scale", "1", "--rank", "6"},
        {"rates", "--scale", "1", "--rank", "6", "--step", "1"},
        {"misc", "--category", "6"},
        {"ladder", "--scale", "1", "--rank", "6", "--with-allowance"},
        {"step", "--scale", "1", "--rank", "6", "--step", "1"},
        {"notes", "--scale", "91", "--rank", "1"},
    };
    for (std::vector<std::string> args : commands) {
        args.insert(args.end(), {"--date", "2024-02-29"});
        const auto good = RunCli(args);
        EXPECT_EQ(good.status, 0) << args.front() << good.err;
        args.back() = "2023-02-29";
        EXPECT_TRUE(IsUsageError(args, "--date"));
    }
}

}  // namespace
}  // namespace zanbarud
