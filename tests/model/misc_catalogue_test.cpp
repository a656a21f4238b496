/*
 * Checks a catalogue of three levels, category, sub-category and entry, and the salary and mandate
 * parameters kept for its entries. MiscLookupCode joins the three codes into one text, and
 * LookupMiscEntry matches that text within a given category. Category 99 differs: its entries
 * carry an amount in code and label and have no parameters to look up. Most tests compare against
 * literal rows, while the final walk composes the code of each listed entry outside 99 and
 * requires it to be found in its own category alone.
 */
#include "model/misc_catalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zanbarud {
namespace {

TEST(ListMiscCategories, InListOrder) {
    // The order is part of the expectation and follows no numeric rule: 99 comes first, and 11
    // precedes 10.
    const std::vector<std::pair<int, std::string>> expected = {
        {99, "متفرقات"},
        {6, "البريد السعودي والتامينات الاجتماعية"},
        {7, "الهيئة الملكية بالجبيل وينبع"},
        {11, "العاملين في مصنع كسوة الكعبة"},
        {10, "أعضاء هيئة النظر"},
        {21, "الهيئة العليا للسياحة"},
    };
    const auto categories = ListMiscCategories();
    // A wrong size ends the test before the loop can index past the end.
    ASSERT_EQ(categories.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(categories[i].code, expected[i].first);
        EXPECT_EQ(categories[i].label, expected[i].second);
    }
}

TEST(ListMiscSubcategories, CodesAndEntryCountsPerCategory) {
    // (category, sub-category) → number of entries
    const std::map<std::pair<int, int>, std::size_t> expected = {
        {{99, 1}, 9}, {{99, 2}, 22}, {{6, 1}, 15}, {{6, 2}, 4},  {{6, 3}, 5},  {{7, 1}, 17}, {{11, 1}, 10},
        {{10, 1}, 7}, {{21, 1}, 3},  {{21, 2}, 3}, {{21, 3}, 2}, {{21, 4}, 2}, {{21, 5}, 2},
    };
    // Filled from the lists themselves, so comparing whole maps reports an unexpected sub-category
    // as well as a missing one.
    std::map<std::pair<int, int>, std::size_t> seen;
    for (const MiscCategory& category : ListMiscCategories()) {
        for (const MiscSubcategory& sub : ListMiscSubcategories(category.code)) {
            EXPECT_FALSE(sub.label.empty());
            seen[{category.code, sub.code}] = ListMiscEntries(category.code, sub.code).size();
        }
    }
    EXPECT_EQ(seen, expected);
    // The maps above are sorted by key and say nothing about list order; these two labels tie a
    // name to a position, the last of category 21 and the third of category 6.
    EXPECT_EQ(ListMiscSubcategories(21).back().label, "الإدارة العليا");
    EXPECT_EQ(ListMiscSubcategories(6)[2].label, "مستخدمين");
}

TEST(ListMiscEntries, UnknownCodesGiveEmptyLists) {
    // Covers an unknown category as well as an unknown sub-category of a real one: category 6 ends
    // at sub-category 3, and 99 at 2.
    EXPECT_TRUE(ListMiscSubcategories(0).empty());
    EXPECT_TRUE(ListMiscSubcategories(5).empty());
    EXPECT_TRUE(ListMiscEntries(6, 4).empty());
    EXPECT_TRUE(ListMiscEntries(99, 3).empty());
    EXPECT_TRUE(ListMiscEntries(8, 1).empty());
    EXPECT_TRUE(ListMiscEntries(21, 0).empty());
}

TEST(MiscLookupCode, WritesTheThreeCodesOneAfterAnother) {
    struct Case {
        int category, sub, entry;
        const char* code;
    };
    // The codes are joined without padding or separator: 11, 1 and 10 give "11110". The text can't
    // be split again without knowing the parts, since 6, 1, 37 and 61, 3, 7 would both read
    // "6137"; that is why a lookup also takes the category.
    const Case cases[] = {
        {6, 1, 37, "6137"}, {11, 1, 10, "11110"}, {7, 1, 10, "7110"},
        {7, 1, 1, "711"},   {21, 4, 2, "2142"},   {99, 1, 3970, "9913970"},
    };
    for (const Case& c : cases) EXPECT_EQ(MiscLookupCode(c.category, c.sub, c.entry), c.code);
}

// A failed ASSERT returns from this helper only, so the calling test goes on with its next row.
// Each check prints the code, because failures from different rows would otherwise point to the
// same line.
void ExpectEntry(int category, const char* code, const MiscEntryParameters& e) {
    const auto p = LookupMiscEntry(category, code);
    ASSERT_TRUE(p.has_value()) << code;
    EXPECT_EQ(p->StepCount, e.StepCount) << code;
    EXPECT_EQ(p->FirstSalary, e.FirstSalary) << code;
    EXPECT_EQ(p->Increment, e.Increment) << code;
    EXPECT_EQ(p->Transport, e.Transport) << code;
    EXPECT_EQ(p->InternalMandate, e.InternalMandate) << code;
    EXPECT_EQ(p->InternalMandateTransport, e.InternalMandateTransport) << code;
    EXPECT_EQ(p->ExternalMandate, e.ExternalMandate) << code;
    EXPECT_EQ(p->ExternalMandateTransport, e.ExternalMandateTransport) << code;
}

TEST(LookupMiscEntry, GoldenRows) {
    struct Case {
        int category;
        const char* code;
        MiscEntryParameters parameters;
    };
    // The inner braces fill MiscEntryParameters by position, so a change in its member order would
    // move these numbers under other names. The codes are composed texts: "711" is entry 1 of
    // category 7, sub-category 1, and "7110" is entry 10.
    const Case cases[] = {
        {6, "6137", {17, 2195, 135, 400, 150, 0, 0, 0}},
        {6, "6151", {12, 17595, 760, 600, 800, 0, 0, 0}},
        {6, "6264", {15, 3355, 210, 400, 150, 0, 0, 0}},
        {6, "6321", {20, 3975, 180, 400, 150, 0, 0, 0}},
        {7, "711", {17, 2823, 264, 400, 150, 50, 300, 100}},
        {7, "7110", {17, 8522, 688, 600, 300, 75, 550, 150}},
        {7, "7117", {17, 20321, 1292, 600, 600, 150, 900, 300}},
        {10, "1011", {10, 3795, 165, 400, 150, 0, 0, 0}},
        {10, "1017", {10, 1245, 85, 400, 150, 0, 0, 0}},
        {11, "1111", {15, 1840, 140, 400, 150, 0, 225, 0}},
        {11, "11110", {15, 8205, 345, 400, 263, 0, 394, 0}},
        {21, "2111", {11, 2875, 175, 0, 150, 0, 225, 0}},
        {21, "2152", {7, 25070, 1505, 0, 800, 0, 1200, 0}},
    };
    for (const Case& c : cases) ExpectEntry(c.category, c.code, c.parameters);
}

TEST(LookupMiscEntry, LastPostalGradeEndsAt25955) {
    const auto p = LookupMiscEntry(6, "6151");
    ASSERT_TRUE(p.has_value());
    // The first step already pays FirstSalary, so twelve steps add eleven increments: 17595 + 11 *
    // 760 = 25955.
    EXPECT_EQ(p->FirstSalary + (p->StepCount - 1) * p->Increment, 25955);
}

TEST(LookupMiscEntry, ReviewBoardChairAndMemberGradesShareParameters) {
    const std::pair<const char*, const char*> same[] = {{"1012", "1013"}, {"1014", "1015"}};
    // Entries 2 and 3 share their salary figures, as do 4 and 5, although each has a row of its
    // own. An edit to one of a pair must be repeated in the other.
    for (const auto& [a, b] : same) {
        const auto pa = LookupMiscEntry(10, a);
        const auto pb = LookupMiscEntry(10, b);
        ASSERT_TRUE(pa && pb);
        EXPECT_EQ(pa->FirstSalary, pb->FirstSalary);
        EXPECT_EQ(pa->Increment, pb->Increment);
        EXPECT_EQ(pa->StepCount, pb->StepCount);
    }
    // Guards against the opposite mistake, all entries holding equal figures: the salary must
    // change from entry 1 to 2 and from 3 to 4.
    EXPECT_NE(LookupMiscEntry(10, "1011")->FirstSalary, LookupMiscEntry(10, "1012")->FirstSalary);
    EXPECT_NE(LookupMiscEntry(10, "1013")->FirstSalary, LookupMiscEntry(10, "1014")->FirstSalary);
}

TEST(LookupMiscEntry, IsAnExactMatchWithinTheCategory) {
    struct Case {
        int category;
        const char* code;
    };
    // "07110" and "7110 " would match if the codes were compared as numbers, and "71" if a prefix
    // were enough. "6137" exists, but in category 6, so categories 7, 5 and 99 must not find it.
    // "1018" and "2153" are one past the last entry of their lists.
    const Case cases[] = {
        {7, "71"},    {7, "07110"}, {7, "7110 "}, {7, ""},         {7, "6137"},  {6, "711"},
        {6, "613"},   {6, "61370"}, {11, "1110"}, {11, "111"},     {10, "1018"}, {21, "2153"},
        {21, "2143"}, {5, "6137"},  {0, ""},      {99, "9913970"}, {99, "3970"}, {99, "6137"},
    };
    for (const Case& c : cases) {
        // The quotes make an empty code or a trailing space visible in the failure text.
        EXPECT_FALSE(LookupMiscEntry(c.category, c.code).has_value()) << c.category << " '" << c.code << "'";
    }
}

TEST(ListMiscEntries, NumberedGradesAreLabelledByTheirNumber) {
    const auto postal = ListMiscEntries(6, 1);
    ASSERT_EQ(postal.size(), 15u);
    for (std::size_t i = 0; i < postal.size(); ++i) {
        // Codes start at 37, not 1, so the fifteen entries run from 37 to 51 and the last one
        // composes to "6151".
        EXPECT_EQ(postal[i].code, 37 + static_cast<int>(i));
        EXPECT_EQ(postal[i].label, std::to_string(postal[i].code));
    }
    const auto royal = ListMiscEntries(7, 1);
    ASSERT_EQ(royal.size(), 17u);
    EXPECT_EQ(royal.front().code, 1);
    EXPECT_EQ(royal.back().label, "17");
}

TEST(ListMiscEntries, TourismGradeLabelsAreAsListedNotAsCounted) {
    struct Case {
        int sub;
        std::size_t position;
        const char* label;
        int code;
    };
    // Label and code are unrelated here: the entry shown as "22" has code 3, and the one shown as
    // "11" has code 2. Lookup codes must be built from the code, never from the label.
    const Case cases[] = {
        {1, 0, "10", 1}, {2, 2, "22", 3}, {4, 0, "40", 1}, {4, 1, "11", 2}, {5, 1, "61", 2}};
    for (const Case& c : cases) {
        const auto entries = ListMiscEntries(21, c.sub);
        ASSERT_LT(c.position, entries.size());
        EXPECT_EQ(entries[c.position].label, c.label);
        EXPECT_EQ(entries[c.position].code, c.code);
    }
}

TEST(ListMiscEntries, KaabaAndReviewBoardLabels) {
    EXPECT_EQ(ListMiscEntries(11, 1).back().label, "المرتبة العاشرة");
    EXPECT_EQ(ListMiscEntries(10, 1)[2].label, "رئيس (ب)");
}

TEST(ListMiscEntries, FixedRewardLabelsAreJobSpacesAndAmount) {
    struct Case {
        int sub;
        std::size_t position;
        const char* job;
        std::size_t spaces;
        int amount;
    };
    // The space count belongs to the label and differs by row, so it is given as a number that can
    // be checked. Rows are found by position because codes may repeat: entries 6 and 7 of
    // sub-category 1 both have code 1210.
    const Case cases[] = {
        {1, 0, "إمام جامع (أ)", 8, 3970},       {1, 2, "إمام مسجد (أ)", 7, 2590},
        {1, 6, "مؤذن مسجد", 10, 1210},          {1, 7, "خادم جامع", 12, 1210},
        {1, 8, "خادم مسجد", 12, 1035},          {2, 0, " رئيس الخويا", 27, 14085},
        {2, 3, " مساعد رئيس الخويا", 17, 7540}, {2, 10, " مساعدرئيس الخويا بالغربيه", 8, 2900},
        {2, 21, " مجاهد عادي", 28, 1080},
    };
    for (const Case& c : cases) {
        const auto entries = ListMiscEntries(99, c.sub);
        ASSERT_LT(c.position, entries.size());
        // The code doubles as the amount: the first row is the job, eight spaces and "3970", and
        // its code is 3970.
        EXPECT_EQ(entries[c.position].label,
                  std::string(c.job) + std::string(c.spaces, ' ') + std::to_string(c.amount));
        EXPECT_EQ(entries[c.position].code, c.amount);
    }
}

TEST(ListMiscEntries, EveryFixedRewardLabelEndsWithItsAmountAfterARunOfSpaces) {
    for (int sub : {1, 2}) {
        for (const MiscEntry& e : ListMiscEntries(99, sub)) {
            const std::string amount = std::to_string(e.code);
            // Keeps the subtraction below from wrapping round, as sizes are unsigned.
            ASSERT_GT(e.label.size(), amount.size());
            EXPECT_EQ(e.label.substr(e.label.size() - amount.size()), amount) << e.label;
            const std::string rest = e.label.substr(0, e.label.size() - amount.size());
            const std::size_t lastNonSpace = rest.find_last_not_of(' ');
            ASSERT_NE(lastNonSpace, std::string::npos) << e.label;
            // Counts the trailing spaces: with ten characters left and the last non-space at index
            // 3, 10 - 3 - 1 gives 6, the least allowed. The npos check before it keeps this
            // arithmetic meaningful.
            EXPECT_GE(rest.size() - lastNonSpace - 1, 6u) << e.label;
            // The khuwaya and mujahideen labels start with one space, the mosque labels with none.
            EXPECT_EQ(rest[0] == ' ', sub == 2) << e.label;
            // Entries of category 99 must stay without parameters, even under a correctly composed
            // code.
            EXPECT_FALSE(LookupMiscEntry(99, MiscLookupCode(99, sub, e.code)).has_value());
        }
    }
}

// Every scale entry the lists offer is found by the lookup code the lists compose, and no two entries of
// a category share one.
TEST(MiscCatalogueWalk, EveryScaleEntryHasParametersUnderItsComposedCode) {
    int entries = 0;
    for (const MiscCategory& category : ListMiscCategories()) {
        // These entries have no parameters, so the checks below can't apply to them.
        if (category.code == 99) continue;
        // Starts afresh for each category, because a code has to be unique only within its own.
        std::set<std::string> codes;
        for (const MiscSubcategory& sub : ListMiscSubcategories(category.code)) {
            for (const MiscEntry& e : ListMiscEntries(category.code, sub.code)) {
                ++entries;
                const std::string code = MiscLookupCode(category.code, sub.code, e.code);
                EXPECT_TRUE(codes.insert(code).second) << code;
                const auto p = LookupMiscEntry(category.code, code);
                ASSERT_TRUE(p.has_value()) << code;
                EXPECT_GE(p->StepCount, 1) << code;
                EXPECT_GT(p->FirstSalary, 0) << code;
                EXPECT_GT(p->Increment, 0) << code;
                EXPECT_GT(p->InternalMandate, 0) << code;
                if (category.code == 21) {
                    // In category 21 the transport amount is zero throughout, while its mandate is
                    // still positive.
                    EXPECT_EQ(p->Transport, 0) << code;
                }
                // A code is looked up in its own category only.
                for (const MiscCategory& other : ListMiscCategories()) {
                    if (other.code != category.code) {
                        // The other categories include 99, which must find nothing either.
                        EXPECT_FALSE(LookupMiscEntry(other.code, code)) << code;
                    }
                }
            }
        }
    }
    // Categories 6 (15 + 4 + 5), 7, 11, 10 and 21 (3 + 3 + 2 + 2 + 2 = 12) make 70 entries.
    EXPECT_EQ(entries, 15 + 4 + 5 + 17 + 10 + 7 + 12);
}

}  // namespace
}  // namespace zanbarud
