#include "platform/amount_rows.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zanbarud {
namespace {

TEST(AmountRows, TheAmountIsTheLastWordAfterARunOfSpaces) {
    const struct {
        std::string row;
        bool split;
        std::string label;
        std::string amount;
    } rows[] = {
        {"إمام جامع (أ)" + std::string(8, ' ') + "3970", true, "إمام جامع (أ)", "3970"},
        // The label keeps its leading space; only the last run counts.
        {" رئيس الخويا" + std::string(27, ' ') + "14085", true, " رئيس الخويا", "14085"},
        {"a  b" + std::string(3, ' ') + "12", true, "a  b", "12"},
        // One space is part of a label ("بند 105"); a tab, a row ending in spaces or made of them is not
        // split.
        {"بند 105", false, "", ""},
        {"01\t2330", false, "", ""},
        {"abc   ", false, "", ""},
        {"   12", false, "", ""},
        {"a  b c", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        const std::optional<AmountRow> split = SplitAmountRow(row.row);
        ASSERT_EQ(split.has_value(), row.split);
        if (!split) continue;
        EXPECT_EQ(split->label, row.label);
        EXPECT_EQ(split->amount, row.amount);
    }
}

}  // namespace
}  // namespace zanbarud
