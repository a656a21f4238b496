/*
 * Checks that the three ladder columns scroll as one. A test scrolls one list through UserScrolls,
 * as the user would, then reads TopIndex of the columns and, where it matters, of lists that must
 * stay put. The window under test comes from Form1Harness, whose app member decides whether a list
 * can take input. One window serves a whole test, so later scrolls start from where earlier ones
 * left the lists.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "form1_test_fixture.hpp"

namespace zanbarud::testing {
namespace {

constexpr std::array<const char*, 3> kLadderColumns = {"List3(0)", "List3(1)", "List3(2)"};
// Lists of the main window outside the ladder: the selection lists and the hidden ladder lists.
constexpr std::array<const char*, 5> kOtherLists = {"Combo3", "Combo1", "Combo2", "List1", "List2"};

struct LadderScrollCase {
    const char* name;
    const char* scrolled;  // the column the user scrolls
    // Zero-based first visible row; the 14 used below is the last row of a 15-step ladder.
    int top;
};
void PrintTo(const LadderScrollCase& c, std::ostream* os) { *os << c.name; }

class LadderScrollTest : public ::testing::Test, protected Form1Harness {
  protected:
    void UserScrolls(const char* name, int top) {
        auto& list = Get<ListBox>(name);
        // A failed ASSERT leaves this helper, not the test that called it, and the list is then
        // not scrolled.
        ASSERT_TRUE(app.AcceptsInput(list)) << name << " cannot be reached by the user";
        list.UserScrolled(top);
    }
};

class LadderScrollRows : public LadderScrollTest, public ::testing::WithParamInterface<LadderScrollCase> {};

TEST_P(LadderScrollRows, ColumnsShowTheSameRowsAndNothingElseMoves) {
    const LadderScrollCase& c = GetParam();
    Choose("Combo2", "المرتبة السادسة");  // a ladder of 15 steps
    // Steps count from 1 and rows from 0, so step 5 is the ListIndex 4 expected below.
    ClickStep(5);
    const std::string net = Shown("Label2(7)");

    UserScrolls(c.scrolled, c.top);
    for (const char* column : kLadderColumns) {
        EXPECT_EQ(Get<ListBox>(column).TopIndex(), c.top) << column;
        // Scrolling selects nothing.
        EXPECT_EQ(Get<ListBox>(column).ListIndex(), 4) << column;
    }
    for (const char* other : kOtherLists) EXPECT_EQ(Get<ListControl>(other).TopIndex(), 0) << other;
    EXPECT_EQ(Shown("Label2(7)"), net);
}

INSTANTIATE_TEST_SUITE_P(Columns, LadderScrollRows,
                         ::testing::Values(LadderScrollCase{"StepColumn", "List3(0)", 7},
                                           LadderScrollCase{"BasicColumn", "List3(1)", 3},
                                           LadderScrollCase{"NetColumn", "List3(2)", 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LadderScrollTest, ColumnsFollowEachLaterScrollAndARebuiltLadderStartsAtItsTop) {
    UserScrolls("List3(0)", 9);
    UserScrolls("List3(2)", 2);
    for (const char* column : kLadderColumns) EXPECT_EQ(Get<ListBox>(column).TopIndex(), 2) << column;
    // A row the list does not have scrolls nothing.
    UserScrolls("List3(1)", 40);
    for (const char* column : kLadderColumns) EXPECT_EQ(Get<ListBox>(column).TopIndex(), 2) << column;

    Choose("Combo2", "المرتبة السابعة");
    for (const char* column : kLadderColumns) EXPECT_EQ(Get<ListBox>(column).TopIndex(), 0) << column;
}

TEST_F(LadderScrollTest, ScrollingTheRankListLeavesTheLadderWhereItIs) {
    // The ladder is moved off row 0 first, so that a reset caused by scrolling Combo2 would show.
    UserScrolls("List3(1)", 4);
    UserScrolls("Combo2", 6);
    EXPECT_EQ(Get<ListBox>("Combo2").TopIndex(), 6);
    for (const char* column : kLadderColumns) EXPECT_EQ(Get<ListBox>(column).TopIndex(), 4) << column;
}

}  // namespace
}  // namespace zanbarud::testing
