/*
 * Covers the misc command, which prints the miscellaneous salary catalogue as one line of JSON.
 * The options go down a tree: --category picks a category, --sub a subcategory in it and
 * --position one entry in that, and leaving out the deeper ones prints the whole branch. Single
 * entries are compared as full objects, while listings are checked by their opening text and by
 * counting fields. The last test covers options that do not lead to anything in the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::CountOf;
using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

TEST(CliMisc, OneEntryCarriesItsLookupCodeAndParameters) {
    struct Case {
        std::vector<std::string> args;
        const char* json;
    };
    // MiscLookupCode is the category, subcategory and entry code written one after another with no
    // separator: 6, 1 and 51 give 6151, and 99, 1 and 3970 give 9913970. Position counts from 0
    // and is not part of it: position 0 of 7/1 has code 1 and gives 711.
    const Case cases[] = {
        {{"--category", "6", "--sub", "1", "--position", "14"},
         R"({"Position":14,"Label":"51","Code":51,"MiscLookupCode":"6151","MiscEntryParameters":{"StepCount":12,)"
         R"("FirstSalary":17595,"Increment":760,"Transport":600,"InternalMandate":800,"InternalMandateTransport":0,)"
         R"("ExternalMandate":0,"ExternalMandateTransport":0}})"},
        {{"--category", "7", "--sub", "1", "--position", "9"},
         R"({"Position":9,"Label":"10","Code":10,"MiscLookupCode":"7110","MiscEntryParameters":{"StepCount":17,)"
         R"("FirstSalary":8522,"Increment":688,"Transport":600,"InternalMandate":300,"InternalMandateTransport":75,)"
         R"("ExternalMandate":550,"ExternalMandateTransport":150}})"},
        {{"--category", "7", "--sub", "1", "--position", "0"},
         R"({"Position":0,"Label":"1","Code":1,"MiscLookupCode":"711","MiscEntryParameters":{"StepCount":17,)"
         R"("FirstSalary":2823,"Increment":264,"Transport":400,"InternalMandate":150,"InternalMandateTransport":50,)"
         R"("ExternalMandate":300,"ExternalMandateTransport":100}})"},
        {{"--category", "99", "--sub", "1", "--position", "0"},
         R"({"Position":0,"Label":"إمام جامع (أ)        3970","Code":3970,"MiscLookupCode":"9913970",)"
         R"("MiscEntryParameters":null})"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"misc"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.json) + "\n");
    }
}

// "مؤذن مسجد" and "خادم جامع" are both paid 1210, so the amount cannot tell them apart; the position can.
TEST(CliMisc, EntriesSharingAnAmountAreToldApartByPosition) {
    const auto muezzin = RunCli({"misc", "--category", "99", "--sub", "1", "--position", "6"});
    const auto servant = RunCli({"misc", "--category", "99", "--sub", "1", "--position", "7"});
    ASSERT_EQ(muezzin.status, 0);
    ASSERT_EQ(servant.status, 0);
    EXPECT_NE(muezzin.out.find("مؤذن مسجد"), std::string::npos);
    EXPECT_NE(servant.out.find("خادم جامع"), std::string::npos);
    // The comma after 1210 keeps a longer number such as 12100 from matching.
    EXPECT_NE(muezzin.out.find("\"Code\":1210,"), std::string::npos);
    EXPECT_NE(servant.out.find("\"Code\":1210,"), std::string::npos);
}

TEST(CliMisc, ListsTheWholeCatalogueOrOneLevelOfIt) {
    struct Case {
        std::vector<std::string> args;
        const char* prefix;
        std::size_t entries;
    };
    // The outer object is that of the level asked for, so its list changes from Categories to
    // Subcategories to Entries. The counts are sums over subcategories: 9 + 22 belong to category
    // 99, and the whole catalogue has 101 entries.
    const Case cases[] = {
        {{"misc"},
         R"({"Categories":[{"Code":99,"Label":"متفرقات","Subcategories":[{"Code":1,)",
         9 + 22 + 24 + 17 + 10 + 7 + 12},
        {{"misc", "--category", "21"}, R"({"Code":21,"Label":"الهيئة العليا للسياحة","Subcategories":[)", 12},
        {{"misc", "--category", "6", "--sub", "3"},
         R"({"Code":3,"Label":"مستخدمين","Entries":[{"Position":0,)",
         5},
        {{"misc", "--category", "99", "--sub", "2", "--date", "2025-06-30"},
         R"({"Code":2,"Label":"الخويا والمجاهدين",)",
         22},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(IsJsonLine(r.out));
        EXPECT_EQ(r.out.rfind(c.prefix, 0), 0u) << r.out.substr(0, 200);
        EXPECT_EQ(CountOf(r.out, "\"MiscLookupCode\":"), c.entries);
    }
}

TEST(CliMisc, FixedRewardsNeverHaveParametersAndScalesAlwaysDo) {
    const auto all = RunCli({"misc"});
    ASSERT_EQ(all.status, 0);
    // The 31 nulls and the 70 objects add up to the 101 entries counted for the whole catalogue,
    // so no entry has a third form.
    EXPECT_EQ(CountOf(all.out, "\"MiscEntryParameters\":null"), 9u + 22u);
    EXPECT_EQ(CountOf(all.out, "\"MiscEntryParameters\":{"), 24u + 17u + 10u + 7u + 12u);
}

TEST(CliMisc, BadInputExitsWithStatusTwo) {
    // The first three leave out a level above the one they ask for. Position 9 is one past the
    // end, since the nine entries of 99/1 are numbered 0 to 8; a negative or fractional position
    // is refused too, not clamped or rounded.
    const std::vector<std::vector<std::string>> cases = {
        {"misc", "--sub", "1"},
        {"misc", "--position", "0"},
        {"misc", "--category", "6", "--position", "0"},
        {"misc", "--category", "5"},
        {"misc", "--category", "6", "--sub", "4"},
        {"misc", "--category", "99", "--sub", "1", "--position", "9"},
        {"misc", "--category", "99", "--sub", "1", "--position", "-1"},
        {"misc", "--category", "99", "--sub", "1", "--position", "1.5"},
        {"misc", "--category", "six"},
        {"misc", "--entry", "1"},
        {"misc", "--date", "yesterday"},
    };
    for (const auto& args : cases) EXPECT_TRUE(IsUsageError(args, ""));
}

}  // namespace
}  // namespace zanbarud
