#include <gtest/gtest.h>

#include <string>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::CountOf;
using testing::IsJsonLine;
using testing::IsUsageError;
using testing::RunCli;

TEST(CliCatalogue, ListsEverySectorScaleAndRankInListOrder) {
    const auto r = RunCli({"catalogue"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(IsJsonLine(r.out));
    EXPECT_EQ(r.out.rfind(R"({"Sectors":[{"Name":"عام","Code":1,"Scales":[{"Name":"موظف رسمي","ScaleCode":1,)"
                          R"("Ranks":[{"Name":"المرتبة الاولى","Code":1,"RankCode":1},)",
                          0),
              0u);
    EXPECT_EQ(CountOf(r.out, "\"RankCode\":"), 126u);
    EXPECT_EQ(CountOf(r.out, "\"ScaleCode\":"), 18u);
    EXPECT_EQ(CountOf(r.out, "\"Scales\":"), 5u);
}

TEST(CliCatalogue, KeepsTheCodesAndExactNamesOfTheAwkwardEntries) {
    const auto r = RunCli({"catalogue", "--date", "2024-02-29"});
    ASSERT_EQ(r.status, 0) << r.err;
    const char* pieces[] = {
        R"({"Name":"أجر يومي","Code":0,"RankCode":0})",
        R"({"Name":"المستوى الاول","Code":1,"RankCode":911})",
        R"({"Name":"المستوى السابع","Code":7,"RankCode":987})",
        R"({"Name":"فريق أول","Code":1010,"RankCode":1010})",
        R"({"Name":"رئيس هيئة تمييز","Code":1310,"RankCode":1310})",
        "{\"Name\":\"\xC2\xA0رئيس دائرة تحقيق وادعاء (ا)\",\"Code\":128,\"RankCode\":128}",
        R"({"Name":" فني","ScaleCode":96,)",
        "{\"Name\":\"عمـال\",\"ScaleCode\":3,",
        R"({"Name":"تعليم","Code":5,"Scales":[{"Name":"كادر المدرسين","ScaleCode":7,)",
    };
    for (const char* piece : pieces) EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
}

TEST(CliCatalogue, TakesNoOtherArguments) {
    for (const auto& args :
         {std::vector<std::string>{"catalogue", "--scale", "1"}, std::vector<std::string>{"catalogue", "all"},
          std::vector<std::string>{"catalogue", "--date"}}) {
        EXPECT_TRUE(IsUsageError(args, ""));
    }
}

}  // namespace
}  // namespace zanbarud
