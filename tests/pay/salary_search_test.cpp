/*
 * Looks up salary steps by their basic amount and compares the results with fixed rows written as
 * text. Found flattens the matches of FindStepsByBasicSalary into strings in the order they came,
 * so one vector comparison checks content, number and order together. Holds asks for a single
 * match among possibly many. The last test reads the match itself for fields, such as the sector
 * and the names, that the text leaves out.
 */
#include "pay/salary_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zanbarud {
namespace {

// "scale/rank/step basic" for each match, in the order found.
std::vector<std::string> Found(double amount, double tolerance) {
    std::vector<std::string> shown;
    for (const SalaryMatch& m : FindStepsByBasicSalary(amount, tolerance)) {
        shown.push_back(std::to_string(m.ScaleCode) + "/" + std::to_string(m.RankOwnCode) + "/" +
                        std::to_string(m.Step) + " " + m.BasicSalary);
    }
    return shown;
}

TEST(SalarySearch, MatchesInTheCataloguesOrder) {
    struct Case {
        const char* name;
        double amount;
        double tolerance;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the sixth rank's step 5 and a health level", 5450, 0, {"1/6/5 5450", "98/4/4 5450"}},
        // The teachers' step 6 is found where the jump puts it, not at 3865 + 5 × 260.
        {"teachers' jump after step 5", 5510, 0, {"1/5/9 5510", "7/71/6 5510"}},
        // The captain's step 8 is 11700 + 230: only there does 11930 occur.
        {"captain's increment from step 8", 11930, 0, {"100/103/8 11930"}},
        // Education (5) comes before health (2), health before the military (3) and the judges (4).
        {"sectors in list order",
         9120,
         5,
         {"94/3/2 9120", "100/102/5 9120", "100/103/1 9120", "103/123/2 9120"}},
        {"two single-step ranks at one salary", 34500, 0, {"100/1010/1 34500", "102/139/1 34500"}},
        {"nothing pays one riyal", 1, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(c.amount, c.tolerance), c.expected) << c.name;
}

bool Holds(const std::vector<std::string>& found, const std::string& match) {
    return std::find(found.begin(), found.end(), match) != found.end();
}

TEST(SalarySearch, ToleranceIsInclusiveOnBothSides) {
    // 5450 lies 10 above 5440 and 10 below 5460.
    EXPECT_TRUE(Holds(Found(5440, 10), "1/6/5 5450"));
    EXPECT_TRUE(Holds(Found(5460, 10), "1/6/5 5450"));
    // The gap on both sides is 10, so a tolerance of 9.99 must miss the step that 10 still
    // reaches.
    EXPECT_FALSE(Holds(Found(5440, 9.99), "1/6/5 5450"));
    EXPECT_FALSE(Holds(Found(5460, 9.99), "1/6/5 5450"));
}

TEST(SalarySearch, AMatchCarriesWhatSelectingItNeeds) {
    for (const SalaryMatch& m : FindStepsByBasicSalary(11790, 0)) {
        // Other scales may pay the same amount, so their matches are passed over, not failed.
        if (m.ScaleCode != 91) continue;
        EXPECT_EQ(m.SectorCode, 2);
        EXPECT_EQ(m.ScaleName, "طبيب استشاري");
        EXPECT_EQ(m.RankOwnCode, 2);
        EXPECT_EQ(m.RankListPosition, 1);
        EXPECT_EQ(m.RankName, "المستوى الثاني");
        EXPECT_EQ(m.Step, 1);
        // Returning after the first match of scale 91 leaves the failure below for a search
        // without one, so the loop can't pass with nothing checked.
        return;
    }
    ADD_FAILURE() << "the consultant's second level was not found at 11790";
}

}  // namespace
}  // namespace zanbarud
