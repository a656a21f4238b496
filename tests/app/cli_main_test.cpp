#include "app/cli_main.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <streambuf>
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

// The GNU form: name and version on the first line, then the copyright, the licence and the warranty.
TEST(CliMain, VersionPrintsTheProgramVersionInTheGnuForm) {
    const auto r = RunCli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "zanbarud 4.1.0");
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("Copyright (C) 20", 0), 0u) << line;
    std::getline(lines, line);
    EXPECT_EQ(line, "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.");
    EXPECT_NE(r.out.find("There is NO WARRANTY, to the extent permitted by law.\n"), std::string::npos);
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
        {{"--scale", "1"}, "no command given"},
        {{"--date", "2008-01-01", "stpe", "--scale", "1"}, "unknown command 'stpe'"},
        {{"--date=2008-01-01", "ladders"}, "unknown command 'ladders'"},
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

// Every command with options that it runs with; the rate of ladder and step comes from the date.
std::vector<std::vector<std::string>> EveryCommand() {
    return {
        {"catalogue"},
        {"params", "--scale", "1", "--rank", "6"},
        {"rates", "--scale", "1", "--rank", "6", "--step", "1"},
        {"misc", "--category", "6"},
        {"ladder", "--scale", "1", "--rank", "6", "--with-allowance"},
        {"step", "--scale", "1", "--rank", "6", "--step", "1"},
        {"notes", "--scale", "91", "--rank", "1"},
        {"career", "--scale", "1", "--rank", "6", "--step", "1", "--years", "2"},
        {"find", "--basic", "5450"},
        {"script", "/dev/null"},
    };
}

// --date is accepted by every command and checked by every command.
TEST(CliMain, EveryCommandValidatesTheDate) {
    for (std::vector<std::string> args : EveryCommand()) {
        args.insert(args.end(), {"--date", "2024-02-29"});
        const auto good = RunCli(args);
        EXPECT_EQ(good.status, 0) << args.front() << good.err;
        args.back() = "2023-02-29";
        EXPECT_TRUE(IsUsageError(args, "--date"));
    }
}

// The calendar counts from 1 Muharram 1 (19 July 622); a day it cannot place is refused by every
// command, the script's clock included, with the range in the message, never run as year 0 or -640.
TEST(CliMain, EveryCommandRefusesADayTheHijriCalendarCannotPlace) {
    struct Day {
        const char* date;
        bool placed;
    };
    const Day days[] = {
        {"0001-01-01", false}, {"0622-07-18", false}, {"0622-07-19", true},
        {"1882-11-11", true},  {"2174-11-26", true},  {"9999-12-31", true},
    };
    for (std::vector<std::string> args : EveryCommand()) {
        args.insert(args.end(), {"--date", ""});
        for (const Day& day : days) {
            args.back() = day.date;
            SCOPED_TRACE(args.front() + " --date " + day.date);
            if (day.placed) {
                const auto r = RunCli(args);
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(r.err, "");
            } else {
                EXPECT_TRUE(IsUsageError(args, "from 0622-07-19 to 9999-12-31"));
            }
        }
    }
}

// Options may stand before the command's name as well as after it, and mean the same.
TEST(CliMain, OptionsBeforeTheCommandNameCount) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"--date", "2008-01-01", "step", "--scale", "1", "--rank", "6", "--step", "5"},
         {"step", "--scale", "1", "--rank", "6", "--step", "5", "--date", "2008-01-01"}},
        {{"--scale", "1", "--rank=6", "ladder", "--rate", "10"},
         {"ladder", "--scale", "1", "--rank=6", "--rate", "10"}},
        {{"--with-allowance", "--format", "json", "ladder", "--scale", "1", "--rank", "6"},
         {"ladder", "--scale", "1", "--rank", "6", "--with-allowance", "--format", "json"}},
        {{"--category", "6", "misc"}, {"misc", "--category", "6"}},
    };
    for (const Case& c : cases) {
        const auto before = RunCli(c.before);
        const auto after = RunCli(c.after);
        EXPECT_EQ(before.status, 0) << before.err;
        EXPECT_EQ(before.out, after.out);
        EXPECT_FALSE(before.out.empty());
    }
    // The date before the name chooses the rate: 1429 AH is before the 10 % years.
    EXPECT_NE(RunCli(cases[0].before).out.find("\"CostOfLivingAmount\":\"272.5\""), std::string::npos);
    // An option that the command does not take is still refused, wherever it stands.
    const auto unknown = RunCli({"--speed", "2", "catalogue"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "zanbarud catalogue: unknown option '--speed'\n");
    // Help anywhere: the command's own when one is named, the whole usage otherwise.
    const auto commandHelp = RunCli({"--date", "2008-01-01", "rates", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_NE(commandHelp.out.find("zanbarud rates --scale S"), std::string::npos);
    EXPECT_EQ(commandHelp.out.find("zanbarud misc"), std::string::npos);
    const auto help = RunCli({"--date", "2008-01-01", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zanbarud misc"), std::string::npos);
}

// A stream that refuses its bytes: at once, or only when it is flushed (as a full disk does once the
// buffer goes out).
class LosingBuffer : public std::streambuf {
  public:
    explicit LosingBuffer(bool atFlush) : atFlush_(atFlush) {}

  protected:
    int_type overflow(int_type c) override { return atFlush_ ? c : traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return atFlush_ ? n : 0; }
    int sync() override { return atFlush_ ? -1 : 0; }

  private:
    bool atFlush_;
};

TEST(CliMain, OutputThatIsNotWrittenIsAFailure) {
    const std::string script = ::testing::TempDir() + "zanbarud_lost_output.txt";
    std::ofstream(script) << "print Label2(7)\n";
    std::vector<std::vector<std::string>> commands = EveryCommand();
    commands.back() = {"script", script};  // one that prints
    commands.push_back({"--version"});
    commands.push_back({"--help"});
    for (const bool atFlush : {false, true}) {
        for (const std::vector<std::string>& args : commands) {
            SCOPED_TRACE(args.front() + (atFlush ? " (fails at the flush)" : " (fails at once)"));
            LosingBuffer lost(atFlush);
            std::ostream out(&lost);
            std::ostringstream err;
            EXPECT_EQ(RunCommandLine(args, out, err), 1);
            EXPECT_EQ(err.str(), "zanbarud: the output could not be written\n");
        }
    }
    // A usage error keeps its status: it wrote nothing that could be lost.
    LosingBuffer lost(false);
    std::ostream out(&lost);
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine({"rates", "--scale", "1"}, out, err), 2);
    EXPECT_EQ(err.str().find("could not be written"), std::string::npos) << err.str();
    std::remove(script.c_str());
}

}  // namespace
}  // namespace zanbarud
