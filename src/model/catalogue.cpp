#include "model/catalogue.hpp"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>

namespace zanbarud {
namespace {

// List texts are shown exactly as written here, leading spaces and the tatweel of "عمـال" included.

// clang-format off
constexpr Sector kSectors[] = {
    {"عام", 1},
    {"تعليم", 5},
    {"الصحي", 2},
    {"العسكري", 3},
    {"القضاة والتحقيق", 4},
};
// clang-format on

struct ScaleRow {
    int sectorCode;
    Scale scale;
};

// clang-format off
constexpr ScaleRow kScales[] = {
    {1, {"موظف رسمي", 1}},
    {1, {"مستخدم", 2}},
    {1, {"عمـال", 3}},
    {1, {"بند 105", 8}},
    {2, {"طبيب استشاري", 91}},
    {2, {"طبيب اخصائي", 92}},
    {2, {"طبيب مقيم", 93}},
    {2, {"صيدلي", 94}},
    {2, {"اخصائي", 95}},
    {2, {" فني", 96}},
    {2, {" مساعد صحي أ", 97}},
    {2, {" مساعد صحي ب", 98}},
    {3, {"الضباط", 100}},
    {3, {"الأفراد", 101}},
    {4, {"القضاة", 102}},
    {4, {"هيئة التحقيق والادعاء العام", 103}},
    {5, {"كادر المدرسين", 7}},
    {5, {"هيئة تدريس", 6}},
};
// clang-format on

// موظف رسمي
// clang-format off
constexpr Rank kCivilServantRanks[] = {
    {"المرتبة الاولى", 1},
    {"المرتبة الثانية", 2},
    {"المرتبة الثالثة", 3},
    {"المرتبة الرابعة", 4},
    {"المرتبة الخامسة", 5},
    {"المرتبة السادسة", 6},
    {"المرتبة السابعة", 7},
    {"المرتبة الثامنة", 8},
    {"المرتبة التاسعة", 9},
    {"المرتبة العاشرة", 10},
    {"المرتبة الحادية عشر", 11},
    {"المرتبة الثانية عشر", 12},
    {"المرتبة الثالثة عشر", 13},
    {"المرتبة الرابعة عشر", 14},
    {"المرتبة الخامسة عشر", 15},
};
// clang-format on

// مستخدم
// clang-format off
constexpr Rank kEmployeeRanks[] = {
    {"المرتبة 31", 31},
    {"المرتبة 32", 32},
    {"المرتبة 33", 33},
};
// clang-format on

// عمـال
// clang-format off
constexpr Rank kWorkerRanks[] = {
    {"عمال مرتبة أ", 41},
    {"عمال مرتبة ب", 42},
    {"عمال مرتبة ج", 43},
    {"عمال مرتبة د", 44},
};
// clang-format on

// The single daily-wage entry carries no code of its own, so it reads as 0.
// clang-format off
constexpr Rank kDailyWageRanks[] = {
    {"أجر يومي", 0},
};
// clang-format on

// كادر المدرسين
// clang-format off
constexpr Rank kTeacherLevels[] = {
    {"المستوى الاول", 71},
    {"المستوى الثاني", 72},
    {"المستوى الثالث", 73},
    {"المستوى الرابع", 74},
    {" المستوى الخامس", 75},
    {"المستوى السادس", 76},
};
// clang-format on

// هيئة تدريس
// clang-format off
constexpr Rank kFacultyRanks[] = {
    {"استاذ", 61},
    {"استاذ مشارك", 62},
    {"استاذ مساعد", 63},
    {"محاضر", 64},
    {"معيد", 65},
};
// clang-format on

// The eight health scales share one list of levels; ComposeRankCode makes their keys unique.
// clang-format off
constexpr Rank kHealthLevels[] = {
    {"المستوى الاول", 1},
    {"المستوى الثاني", 2},
    {"المستوى الثالث", 3},
    {"المستوى الرابع", 4},
    {" المستوى الخامس", 5},
    {"المستوى السادس", 6},
    {"المستوى السابع", 7},
};
// clang-format on

// الضباط
// clang-format off
constexpr Rank kOfficerRanks[] = {
    {"ملازم", 101},
    {"ملازم أول", 102},
    {"نقيب", 103},
    {"رائد", 104},
    {"مقدم", 105},
    {"عقيد", 106},
    {"عميد", 107},
    {"لواء", 108},
    {"فريق", 109},
    {"فريق أول", 1010},
};
// clang-format on

// الأفراد
// clang-format off
constexpr Rank kEnlistedRanks[] = {
    {"جندي", 111},
    {"جندي أول", 112},
    {"عريف", 113},
    {"وكيل رقيب", 114},
    {"رقيب", 115},
    {"رقيب أول", 116},
    {"رئيس رقباء", 117},
};
// clang-format on

// القضاة
// clang-format off
constexpr Rank kJudgeRanks[] = {
    {"ملازم قضائي", 131},
    {"قاضي (ج)", 132},
    {"قاضي (ب)", 133},
    {"قاضي (أ)", 134},
    {"وكيل محكمة (ب)", 135},
    {"وكيل محكمة (أ)", 136},
    {"رئيس محكمة (ب)", 137},
    {"رئيس محكمة (أ)", 138},
    {"قاضي تمييز", 139},
    {"رئيس هيئة تمييز", 1310},
};
// clang-format on

// The names of 127 and 128 begin with a no-break space; 128 ends in a bare alef, 126 in a hamza-alef.
// clang-format off
constexpr Rank kInvestigationRanks[] = {
    {"ملازم تحقيق", 121},
    {"مساعد محقق", 122},
    {"محقق ثان", 123},
    {"محقق اول", 124},
    {"وكيل رئيس دائرة تحقيق وادعاء (ب)", 125},
    {"وكيل رئيس دائرة تحقيق وادعاء (أ)", 126},
    {"\xC2\xA0" "رئيس دائرة تحقيق وادعاء (ب)", 127},
    {"\xC2\xA0" "رئيس دائرة تحقيق وادعاء (ا)", 128},
    {"نائب رئيس", 129},
};
// clang-format on

std::span<const Rank> RanksOf(int scaleCode) {
    if (IsHealthScale(scaleCode)) return kHealthLevels;
    switch (scaleCode) {
        case 1:
            return kCivilServantRanks;
        case 2:
            return kEmployeeRanks;
        case 3:
            return kWorkerRanks;
        case 8:
            return kDailyWageRanks;
        case 7:
            return kTeacherLevels;
        case 6:
            return kFacultyRanks;
        case 100:
            return kOfficerRanks;
        case 101:
            return kEnlistedRanks;
        case 102:
            return kJudgeRanks;
        case 103:
            return kInvestigationRanks;
        default:
            return {};
    }
}

}  // namespace

std::vector<Sector> ListSectors() { return {std::begin(kSectors), std::end(kSectors)}; }

std::vector<Scale> ListScales(int sectorCode) {
    std::vector<Scale> scales;
    for (const ScaleRow& row : kScales) {
        if (row.sectorCode == sectorCode) scales.push_back(row.scale);
    }
    return scales;
}

std::vector<Rank> ListRanks(int scaleCode) {
    const std::span<const Rank> ranks = RanksOf(scaleCode);
    return {ranks.begin(), ranks.end()};
}

RankCode ComposeRankCode(int scaleCode, int rankOwnCode) {
    // The composition is textual: the scale's digits followed by the level's digits. Only the health
    // scales (91 to 98) start with a 9, and their levels are 1 to 7, so 911 to 987.
    const std::string scaleText = std::to_string(scaleCode);
    long long composed = rankOwnCode;
    if (scaleText.front() == '9') {
        if (rankOwnCode < 0) return kNoRankCode;
        const std::string text = scaleText + std::to_string(rankOwnCode);
        if (text.size() > 6) return kNoRankCode;
        composed = std::stoll(text);
    }
    if (composed < INT16_MIN + 1 || composed > INT16_MAX) return kNoRankCode;
    return static_cast<RankCode>(composed);
}

std::optional<Sector> SectorOfScale(int scaleCode) {
    for (const ScaleRow& row : kScales) {
        if (row.scale.code != scaleCode) continue;
        for (const Sector& sector : kSectors) {
            if (sector.code == row.sectorCode) return sector;
        }
    }
    return std::nullopt;
}

}  // namespace zanbarud
