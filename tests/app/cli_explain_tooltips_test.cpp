#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_script.hpp"
#include "cli_run.hpp"

namespace zanbarud {
namespace {

using testing::RunCli;
using testing::StringMembers;

// The details cell of each explained field.
const std::map<std::string, std::string> kCellOfField = {{"BasicSalary", "Label2(1)"},
                                                         {"HourValue", "Label2(2)"},
                                                         {"TransportAllowance", "Label2(3)"},
                                                         {"AnnualIncrement", "Label2(4)"},
                                                         {"InternalMandateAllowance", "Label2(5)"},
                                                         {"RetirementDeduction", "Label2(8)"},
                                                         {"NetSalary", "Label2(7)"},
                                                         {"CostOfLivingAmount", "Label2(19)"},
                                                         {"NetWithCostOfLiving", "Label2(18)"}};

struct Selection {
    int sectorPosition;  // in Combo3
    int scalePosition;   // in Combo1
    int rankPosition;    // in Combo2
    int step;            // 1-based
    const char* scale;   // the same rank for the command line
    const char* rank;
};

std::string RunScriptText(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunScript({"--date", "2026-12-22"}, in, out, err), 0) << err.str();
    return out.str();
}

// A user who selects a step sees, as each figure's tooltip, the very sentence step --explain prints for it.
TEST(ExplanationTooltips, EachDetailsFigureShowsTheCommandLinesSentence) {
    const Selection selections[] = {
        {0, 0, 5, 5, "1", "6"},  {1, 0, 0, 6, "7", "71"},    {2, 0, 1, 2, "91", "2"},
        {2, 4, 0, 3, "95", "1"}, {3, 0, 2, 9, "100", "103"}, {4, 0, 1, 4, "102", "132"},
    };
    for (const Selection& s : selections) {
        std::string script = "select Combo3 " + std::to_string(s.sectorPosition) + "\nselect Combo1 " +
                             std::to_string(s.scalePosition) + "\nselect Combo2 " +
                             std::to_string(s.rankPosition) + "\nselect List3(1) " +
                             std::to_string(s.step - 1) + "\nprint";
        for (const auto& [field, cell] : kCellOfField) script += " " + cell + ".ToolTip";
        script += " Label2(20).ToolTip\n";
        const std::string shown = RunScriptText(script);

        const auto step = RunCli({"step", "--scale", s.scale, "--rank", s.rank, "--step",
                                  std::to_string(s.step), "--date", "2026-12-22", "--explain"});
        ASSERT_EQ(step.status, 0) << step.err;
        const std::string explanations = step.out.substr(step.out.find("\"Explanations\""));
        const std::map<std::string, std::string> sentences = StringMembers("{" + explanations);
        for (const auto& [field, cell] : kCellOfField) {
            const auto it = sentences.find(field);
            const std::string expected = it == sentences.end() ? "" : it->second;
            EXPECT_NE(shown.find(cell + ".ToolTip\t" + expected + "\n"), std::string::npos)
                << s.scale << "/" << s.rank << " " << field << "\n"
                << shown;
        }
        // The percentage panel's copy of the cost-of-living amount says the same.
        EXPECT_NE(shown.find("Label2(20).ToolTip\t" + sentences.at("CostOfLivingAmount") + "\n"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace zanbarud
