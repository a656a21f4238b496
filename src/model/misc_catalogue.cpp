/*
 * Serves a three-level selection of category, sub-category and entry from constant tables, then
 * the pay parameters of the chosen entry. The List functions filter the tables by the codes chosen
 * so far; MiscLookupCode joins the three codes into a text key, and LookupMiscEntry finds the
 * parameters under that key. Category 99 takes a separate path: its entries come from the fixed
 * rewards, whose amount is already the entry's code, so it has no parameters to look up. Unknown
 * codes produce empty lists or nullopt, not errors.
 */
#include "model/misc_catalogue.hpp"

#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

namespace zanbarud {
namespace {

// clang-format off
constexpr MiscCategory kCategories[] = {
    {99, "متفرقات"},
    {6, "البريد السعودي والتامينات الاجتماعية"},
    {7, "الهيئة الملكية بالجبيل وينبع"},
    {11, "العاملين في مصنع كسوة الكعبة"},
    {10, "أعضاء هيئة النظر"},
    {21, "الهيئة العليا للسياحة"},
};
// clang-format on

struct SubcategoryRow {
    // Sub-category codes start again at 1 in each category, so a sub-category is identified only
    // by the pair: 6 with 1 and 7 with 1 are different lists.
    int categoryCode;
    MiscSubcategory subcategory;
};

// clang-format off
constexpr SubcategoryRow kSubcategories[] = {
    {99, {1, "الأئمة والمؤذنين"}},
    {99, {2, "الخويا والمجاهدين"}},
    {6, {1, "موظفين"}},
    {6, {2, "عمال"}},
    {6, {3, "مستخدمين"}},
    {7, {1, "السعوديين"}},
    {11, {1, "العاملين في مصنع كسوة الكعبة"}},
    {10, {1, "أعضاء هيئة النظر"}},
    {21, {1, "الكتابية والخدمات"}},
    {21, {2, "الإشرافية الدنيا والمتخصصة"}},
    {21, {3, "الإدارة الوسطى والوظائف العليا"}},
    {21, {4, "الإدارة التنفيذية والوظائف الاستشارية"}},
    {21, {5, "الإدارة العليا"}},
};
// clang-format on

// Category 99 holds fixed monthly rewards, not scales: the amount is the entry's code, and the list label
// is the job, a run of spaces that lines the amounts up, and the amount.
constexpr int kFixedRewardCategory = 99;

// One reward of category 99, from which ListMiscEntries builds the visible label. Because the
// amount also serves as the code, codes are not unique: two jobs of sub-category 1 both carry
// 1210, and two of sub-category 2 carry 7540. Code that needs to tell such entries apart cannot
// rely on the code alone.
struct FixedRewardRow {
    int subcategoryCode;
    std::string_view job;
    // The count is set by hand for each job text, so a changed job name or amount may need a new
    // count to keep the column straight. It must not be negative, since it is cast to an unsigned
    // size when the label is built.
    int spaces;
    int amount;
};

// clang-format off
constexpr FixedRewardRow kFixedRewards[] = {
    {1, "إمام جامع (أ)", 8, 3970},
    {1, "إمام جامع (ب)", 8, 3195},
    {1, "إمام مسجد (أ)", 7, 2590},
    {1, "إمام مسجد (ب)", 6, 2070},
    {1, "إمام مسجد (ج)", 6, 1640},
    {1, "مؤذن جامع", 12, 1555},
    {1, "مؤذن مسجد", 10, 1210},
    {1, "خادم جامع", 12, 1210},
    {1, "خادم مسجد", 12, 1035},
    {2, " رئيس الخويا", 27, 14085},
    {2, " مساعد رئيس الخويا", 18, 9420},
    {2, " رئيس خويا الغربيه", 19, 7540},
    {2, " مساعد رئيس الخويا", 17, 7540},
    {2, " مساعد رئيس الخويا", 17, 6280},
    {2, " رئيس المجاهدين", 22, 6035},
    {2, " وكيل مساعد رئيس الخويا", 11, 5635},
    {2, " وكيل مساعد رئيس الخويا", 11, 5030},
    {2, " وكيل مساعد رئيس الخويا", 11, 4090},
    {2, " وكيل مساعد", 27, 3250},
    {2, " مساعدرئيس الخويا بالغربيه", 8, 2900},
    {2, " خوي فئة (2) رئيس خبرة", 11, 2900},
    {2, " وكيل مجاهدين", 26, 2785},
    {2, " خوي فئة (2) عادي", 19, 2325},
    {2, " عريف متدرب", 26, 2175},
    {2, " خوي فئة (3) عادي", 19, 2010},
    {2, " خوي فئة (4) عادي", 19, 1740},
    {2, " جندي متدرب", 28, 1620},
    {2, " عريف مهمات", 26, 1560},
    {2, " خوي فئة (5) عادي", 20, 1450},
    {2, " مجاهد مهمات", 26, 1300},
    {2, " مجاهد عادي", 28, 1080},
};
// clang-format on

struct EntryRow {
    // Rows of all sub-categories of a category sit in one table, and this code separates them when
    // the entries are listed.
    int subcategoryCode;
    // The label is display text only and takes no part in the lookup. In category 21 it differs
    // from the code: label "10" has code 1, and label "11" occurs in both sub-categories 1 and 4.
    std::string_view label;
    // Unique only within its sub-category; category 21 starts again at 1 in each of its five.
    int code;
    // Must equal the text MiscLookupCode builds from the category, the sub-category and the code,
    // for example 6, 1 and 37 give "6137". With a mismatch the entry would still be listed, but
    // its parameters would not be found under the built key.
    std::string_view lookupCode;
    // Filled by position in the tables below, so reordering the members of MiscEntryParameters
    // would silently give the numbers other meanings.
    MiscEntryParameters parameters;
};

// Parameters: steps, first salary, increment, transport, internal mandate and its transport, external
// mandate and its transport.
// 6 البريد السعودي والتامينات الاجتماعية
// clang-format off
constexpr EntryRow kPostalAndInsuranceEntries[] = {
    {1, "37", 37, "6137", {17, 2195, 135, 400, 150, 0, 0, 0}},
    {1, "38", 38, "6138", {17, 2680, 155, 400, 150, 0, 0, 0}},
    {1, "39", 39, "6139", {17, 3125, 185, 400, 150, 0, 0, 0}},
    {1, "40", 40, "6140", {17, 3585, 215, 400, 200, 0, 0, 0}},
    {1, "41", 41, "6141", {17, 4230, 250, 400, 200, 0, 0, 0}},
    {1, "42", 42, "6142", {17, 4970, 285, 600, 320, 0, 0, 0}},
    {1, "43", 43, "6143", {17, 5835, 330, 600, 400, 0, 0, 0}},
    {1, "44", 44, "6144", {17, 6755, 380, 600, 400, 0, 0, 0}},
    {1, "45", 45, "6145", {17, 7890, 420, 600, 600, 0, 0, 0}},
    {1, "46", 46, "6146", {17, 8800, 460, 600, 600, 0, 0, 0}},
    {1, "47", 47, "6147", {16, 10155, 485, 600, 600, 0, 0, 0}},
    {1, "48", 48, "6148", {15, 11575, 515, 600, 700, 0, 0, 0}},
    {1, "49", 49, "6149", {14, 13125, 535, 600, 700, 0, 0, 0}},
    {1, "50", 50, "6150", {13, 14200, 615, 600, 800, 0, 0, 0}},
    {1, "51", 51, "6151", {12, 17595, 760, 600, 800, 0, 0, 0}},
    {2, "61", 61, "6261", {15, 1485, 105, 400, 150, 0, 0, 0}},
    {2, "62", 62, "6262", {15, 1970, 140, 400, 150, 0, 0, 0}},
    {2, "63", 63, "6263", {15, 2600, 175, 400, 150, 0, 0, 0}},
    {2, "64", 64, "6264", {15, 3355, 210, 400, 150, 0, 0, 0}},
    {3, "17", 17, "6317", {17, 1430, 100, 400, 150, 0, 0, 0}},
    {3, "18", 18, "6318", {17, 1815, 135, 400, 150, 0, 0, 0}},
    {3, "19", 19, "6319", {18, 2620, 180, 400, 150, 0, 0, 0}},
    {3, "20", 20, "6320", {20, 3295, 180, 400, 150, 0, 0, 0}},
    {3, "21", 21, "6321", {20, 3975, 180, 400, 150, 0, 0, 0}},
};
// clang-format on

// 7 الهيئة الملكية بالجبيل وينبع
// clang-format off
constexpr EntryRow kRoyalCommissionEntries[] = {
    {1, "1", 1, "711", {17, 2823, 264, 400, 150, 50, 300, 100}},
    {1, "2", 2, "712", {17, 3163, 288, 400, 150, 50, 300, 100}},
    {1, "3", 3, "713", {17, 3542, 320, 400, 150, 50, 300, 100}},
    {1, "4", 4, "714", {17, 3962, 340, 400, 150, 50, 300, 100}},
    {1, "5", 5, "715", {17, 4445, 380, 400, 150, 50, 300, 100}},
    {1, "6", 6, "716", {17, 5003, 428, 600, 225, 75, 450, 150}},
    {1, "7", 7, "717", {17, 5675, 484, 600, 300, 75, 450, 150}},
    {1, "8", 8, "718", {17, 6400, 540, 600, 300, 75, 450, 150}},
    {1, "9", 9, "719", {17, 7228, 608, 600, 300, 75, 550, 150}},
    {1, "10", 10, "7110", {17, 8522, 688, 600, 300, 75, 550, 150}},
    {1, "11", 11, "7111", {17, 9769, 788, 600, 450, 75, 675, 150}},
    {1, "12", 12, "7112", {17, 11241, 896, 600, 450, 75, 675, 150}},
    {1, "13", 13, "7113", {17, 12483, 980, 600, 525, 75, 788, 150}},
    {1, "14", 14, "7114", {17, 14116, 1068, 600, 525, 75, 788, 150}},
    {1, "15", 15, "7115", {17, 15968, 1160, 600, 525, 75, 788, 150}},
    {1, "16", 16, "7116", {17, 18049, 1256, 600, 600, 150, 900, 300}},
    {1, "17", 17, "7117", {17, 20321, 1292, 600, 600, 150, 900, 300}},
};
// clang-format on

// 10 أعضاء هيئة النظر
// clang-format off
constexpr EntryRow kReviewBoardEntries[] = {
    {1, "رئيس (أ)", 1, "1011", {10, 3795, 165, 400, 150, 0, 0, 0}},
    {1, "عضو (أ)", 2, "1012", {10, 2935, 165, 400, 150, 0, 0, 0}},
    {1, "رئيس (ب)", 3, "1013", {10, 2935, 165, 400, 150, 0, 0, 0}},
    {1, "عضو (ب)", 4, "1014", {10, 2070, 115, 400, 150, 0, 0, 0}},
    {1, "رئيس (ج)", 5, "1015", {10, 2070, 115, 400, 150, 0, 0, 0}},
    {1, "عضو (ج)", 6, "1016", {10, 1725, 85, 400, 150, 0, 0, 0}},
    {1, "عضو (د)", 7, "1017", {10, 1245, 85, 400, 150, 0, 0, 0}},
};
// clang-format on

// 11 العاملين في مصنع كسوة الكعبة
// clang-format off
constexpr EntryRow kKaabaCoverFactoryEntries[] = {
    {1, "المرتبة الاولى", 1, "1111", {15, 1840, 140, 400, 150, 0, 225, 0}},
    {1, "المرتبة الثانية", 2, "1112", {15, 2275, 165, 400, 150, 0, 225, 0}},
    {1, "المرتبة الثالثة", 3, "1113", {15, 2775, 185, 400, 150, 0, 225, 0}},
    {1, "المرتبة الرابعة", 4, "1114", {15, 3345, 210, 400, 150, 0, 225, 0}},
    {1, "المرتبة الخامسة", 5, "1115", {15, 3980, 230, 400, 188, 0, 282, 0}},
    {1, "المرتبة السادسة", 6, "1116", {15, 4690, 255, 400, 188, 0, 282, 0}},
    {1, "المرتبة السابعة", 7, "1117", {15, 5465, 280, 400, 188, 0, 282, 0}},
    {1, "المرتبة الثامنة", 8, "1118", {15, 6310, 300, 400, 263, 0, 394, 0}},
    {1, "المرتبة التاسعة", 9, "1119", {15, 7225, 325, 400, 263, 0, 394, 0}},
    {1, "المرتبة العاشرة", 10, "11110", {15, 8205, 345, 400, 263, 0, 394, 0}},
};
// clang-format on

// 21 الهيئة العليا للسياحة
// The second grade of sub-category 4 is labelled 11 and that of sub-category 5 61, as the authority lists
// them.
// clang-format off
constexpr EntryRow kTourismAuthorityEntries[] = {
    {1, "10", 1, "2111", {11, 2875, 175, 0, 150, 0, 225, 0}},
    {1, "11", 2, "2112", {11, 3740, 225, 0, 200, 0, 300, 0}},
    {1, "12", 3, "2113", {11, 4890, 295, 0, 200, 0, 300, 0}},
    {2, "20", 1, "2121", {11, 5865, 355, 0, 320, 0, 480, 0}},
    {2, "21", 2, "2122", {11, 6900, 415, 0, 400, 0, 600, 0}},
    {2, "22", 3, "2123", {11, 8395, 505, 0, 400, 0, 600, 0}},
    {3, "30", 1, "2131", {11, 10120, 610, 0, 600, 0, 900, 0}},
    {3, "31", 2, "2132", {11, 12650, 760, 0, 600, 0, 900, 0}},
    {4, "40", 1, "2141", {10, 15525, 935, 0, 700, 0, 1050, 0}},
    {4, "11", 2, "2142", {10, 17710, 1065, 0, 700, 0, 1050, 0}},
    {5, "50", 1, "2151", {7, 21850, 1315, 0, 800, 0, 1200, 0}},
    {5, "61", 2, "2152", {7, 25070, 1505, 0, 800, 0, 1200, 0}},
};
// clang-format on

std::span<const EntryRow> EntriesOf(int categoryCode) {
    // The span views a constant table that lives as long as the program, so handing it out copies
    // nothing and it cannot dangle. Category 99 ends in the default with an empty span because its
    // rows have another type; a new category with parameters needs a case here as well as its rows
    // in the category and sub-category tables.
    switch (categoryCode) {
        case 6:
            return kPostalAndInsuranceEntries;
        case 7:
            return kRoyalCommissionEntries;
        case 10:
            return kReviewBoardEntries;
        case 11:
            return kKaabaCoverFactoryEntries;
        case 21:
            return kTourismAuthorityEntries;
        default:
            return {};
    }
}

}  // namespace

// The caller gets its own copy, in table order.
std::vector<MiscCategory> ListMiscCategories() { return {std::begin(kCategories), std::end(kCategories)}; }

// Keeps the table order, and a category without rows gives an empty list.
std::vector<MiscSubcategory> ListMiscSubcategories(int categoryCode) {
    std::vector<MiscSubcategory> subcategories;
    for (const SubcategoryRow& row : kSubcategories) {
        if (row.categoryCode == categoryCode) subcategories.push_back(row.subcategory);
    }
    return subcategories;
}

// Both branches keep the table order and return an empty list when nothing fits. The fixed rewards
// must be handled first, since EntriesOf has no rows for category 99.
std::vector<MiscEntry> ListMiscEntries(int categoryCode, int subcategoryCode) {
    std::vector<MiscEntry> entries;
    if (categoryCode == kFixedRewardCategory) {
        for (const FixedRewardRow& row : kFixedRewards) {
            if (row.subcategoryCode != subcategoryCode) continue;
            std::string label(row.job);
            // The count comes first and the character second; swapped, the call would still
            // compile and append the wrong text. For the job with 12 spaces and 1555, the label is
            // the job, 12 blanks and "1555".
            label.append(static_cast<std::size_t>(row.spaces), ' ');
            label += std::to_string(row.amount);
            // The amount is stored as the entry's code, so a selected reward carries its monthly
            // sum without a further lookup.
            entries.push_back({std::move(label), row.amount});
        }
        return entries;
    }
    for (const EntryRow& row : EntriesOf(categoryCode)) {
        if (row.subcategoryCode == subcategoryCode) entries.push_back({std::string(row.label), row.code});
    }
    return entries;
}

// The decimal texts are joined without a separator, so 21, 4 and 2 give "2142". Such a key is
// ambiguous by itself: 7, 1, 11 and 7, 11, 1 both give "7111". It works because the sub-categories
// that have parameters are single digits and the search stays inside one category. A sub-category
// of 10 or more would need a fresh check for clashes.
std::string MiscLookupCode(int categoryCode, int subcategoryCode, int entryCode) {
    return std::to_string(categoryCode) + std::to_string(subcategoryCode) + std::to_string(entryCode);
}

// Scans only the table of the given category, so a key has to be unique there and not across
// categories. The comparison is exact text, so a padded or partial key finds nothing. Category 99
// gives nullopt for every key, including those built from its listed entries, so callers must take
// a reward's amount from the entry's code instead.
std::optional<MiscEntryParameters> LookupMiscEntry(int categoryCode, std::string_view lookupCode) {
    for (const EntryRow& row : EntriesOf(categoryCode)) {
        if (row.lookupCode == lookupCode) return row.parameters;
    }
    return std::nullopt;
}

}  // namespace zanbarud
