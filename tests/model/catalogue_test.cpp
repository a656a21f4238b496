/*
 * Pins the sector, scale and rank lists, and the rank codes composed from them, against tables
 * written out here. The lists form a chain: a sector code from ListSectors selects scales in
 * ListScales, a scale code selects ranks in ListRanks, and ComposeRankCode turns scale and rank
 * into the key for LookupRankParameters. Small helpers reduce a list to its codes or fetch one
 * name, so codes compare in order and names byte for byte. CatalogueWalk then follows the whole
 * chain and counts what it reaches.
 */
#include "model/catalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/rank_parameters.hpp"

namespace zanbarud {
namespace {

// Keeps list order, so one vector comparison catches a missing, extra or swapped entry.
std::vector<int> CodesOf(const std::vector<Scale>& scales) {
    std::vector<int> codes;
    for (const Scale& s : scales) codes.push_back(s.code);
    return codes;
}

std::vector<int> CodesOf(const std::vector<Rank>& ranks) {
    std::vector<int> codes;
    for (const Rank& r : ranks) codes.push_back(r.code);
    return codes;
}

// Returns the name as its own std::string, which outlives the list it came from. An absent code
// gives "<missing>", so the name comparison fails with readable text.
std::string NameOfRank(int scaleCode, int ownCode) {
    for (const Rank& r : ListRanks(scaleCode)) {
        if (r.code == ownCode) return std::string(r.name);
    }
    return "<missing>";
}

// Needs the sector as well, because scales can only be listed per sector.
std::string NameOfScale(int sectorCode, int scaleCode) {
    for (const Scale& s : ListScales(sectorCode)) {
        if (s.code == scaleCode) return std::string(s.name);
    }
    return "<missing>";
}

TEST(ListSectors, ListOrderDiffersFromCodesEducationSecondWithCodeFive) {
    const std::vector<Sector> sectors = ListSectors();
    // Position and code are independent: education sits at index 1 with code 5, while health sits
    // at index 2 with code 2. Code that used the sector code as an index would pick the wrong row.
    const std::vector<std::pair<std::string, int>> expected = {
        {"عام", 1}, {"تعليم", 5}, {"الصحي", 2}, {"العسكري", 3}, {"القضاة والتحقيق", 4},
    };
    // Stops here on a wrong size, because the loop below indexes sectors up to the expected
    // length.
    ASSERT_EQ(sectors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sectors[i].name, expected[i].first) << i;
        EXPECT_EQ(sectors[i].code, expected[i].second) << i;
    }
    EXPECT_EQ(sectors[3].code, kMilitarySectorCode);
    EXPECT_EQ(sectors[2].code, kHealthSectorCode);
}

TEST(ListScales, EachSectorListsItsScalesInListOrder) {
    // The vectors are in list order, not sorted: sector 5 gives 7 before 6, and sector 1 jumps
    // from 3 to 8.
    const std::map<int, std::vector<int>> expected = {
        {1, {1, 2, 3, 8}}, {2, {91, 92, 93, 94, 95, 96, 97, 98}}, {3, {100, 101}}, {4, {102, 103}},
        {5, {7, 6}},
    };
    for (const auto& [sector, codes] : expected) {
        EXPECT_EQ(CodesOf(ListScales(sector)), codes) << "sector " << sector;
    }
}

TEST(ListScales, UnknownSectorGivesAnEmptyList) {
    // 0 and 6 lie directly outside the valid codes 1 to 5.
    for (int sector : {0, 6, -1, 99, 1000}) {
        EXPECT_TRUE(ListScales(sector).empty()) << sector;
    }
}

TEST(ListScales, NamesKeepLeadingSpacesAndTheTatweel) {
    struct Case {
        int sector;
        int scale;
        const char* name;
    };
    // Names compare byte for byte, so the leading space of scales 96 to 98 is part of the name,
    // while 95 has none. The tatweel is spelled in UTF-8 bytes because it is easily overlooked in
    // source text.
    const Case cases[] = {
        {1, 3, "\xD8\xB9\xD9\x85\xD9\x80\xD8\xA7\xD9\x84"},  // عمـال: ain, mim, tatweel, alef, lam
        {1, 8, "بند 105"},
        {2, 96, " فني"},
        {2, 97, " مساعد صحي أ"},
        {2, 98, " مساعد صحي ب"},
        {2, 95, "اخصائي"},
        {4, 103, "هيئة التحقيق والادعاء العام"},
        {5, 7, "كادر المدرسين"},
        {5, 6, "هيئة تدريس"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOfScale(c.sector, c.scale), c.name) << c.scale;
    }
}

TEST(ListRanks, EachScaleListsItsRanksInOrder) {
    // All eight health scales reuse the own codes 1 to 7, so an own code identifies a health rank
    // only together with its scale.
    const std::vector<int> health = {1, 2, 3, 4, 5, 6, 7};
    // Own codes and scale codes are separate number spaces: 101 is a rank of scale 100 and also a
    // scale itself. The one rank of scale 8 has code 0, so 0 is a valid own code and can't mean
    // "no rank".
    const std::map<int, std::vector<int>> expected = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {2, {31, 32, 33}},
        {3, {41, 42, 43, 44}},
        {8, {0}},
        {7, {71, 72, 73, 74, 75, 76}},
        {6, {61, 62, 63, 64, 65}},
        {91, health},
        {92, health},
        {93, health},
        {94, health},
        {95, health},
        {96, health},
        {97, health},
        {98, health},
        {100, {101, 102, 103, 104, 105, 106, 107, 108, 109, 1010}},
        {101, {111, 112, 113, 114, 115, 116, 117}},
        {102, {131, 132, 133, 134, 135, 136, 137, 138, 139, 1310}},
        {103, {121, 122, 123, 124, 125, 126, 127, 128, 129}},
    };
    for (const auto& [scale, codes] : expected) {
        EXPECT_EQ(CodesOf(ListRanks(scale)), codes) << "scale " << scale;
    }
}

TEST(ListRanks, UnknownScaleGivesAnEmptyList) {
    // 911 is the composed code of scale 91, rank 1; passed as a scale it must find nothing. 102 +
    // 2 is 104, one past the last scale.
    for (int scale : {0, 4, 5, 9, 90, 99, 102 + 2, 911, -1}) {
        EXPECT_TRUE(ListRanks(scale).empty()) << scale;
    }
}

TEST(ListRanks, NamesThatLookAlikeKeepTheirExactBytes) {
    struct Case {
        int scale;
        int own;
        const char* name;
    };
    const Case cases[] = {
        {1, 1, "المرتبة الاولى"},
        {1, 15, "المرتبة الخامسة عشر"},
        {8, 0, "أجر يومي"},
        {7, 75, " المستوى الخامس"},
        {91, 5, " المستوى الخامس"},
        {98, 5, " المستوى الخامس"},
        {98, 7, "المستوى السابع"},
        {100, 1010, "فريق أول"},
        {102, 1310, "رئيس هيئة تمييز"},
        {102, 132, "قاضي (ج)"},
        {103, 126, "وكيل رئيس دائرة تحقيق وادعاء (أ)"},
        // A no-break space, not an ordinary one, and a bare alef in 128.
        {103, 127, "\xC2\xA0رئيس دائرة تحقيق وادعاء (ب)"},
        {103, 128, "\xC2\xA0رئيس دائرة تحقيق وادعاء (\xD8\xA7)"},
        {103, 129, "نائب رئيس"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOfRank(c.scale, c.own), c.name) << c.scale << "/" << c.own;
    }
}

TEST(ComposeRankCode, HealthScalesAppendTheLevelOthersKeepTheirOwnCode) {
    struct Case {
        int scale;
        int own;
        RankCode expected;
    };
    // Scale 93 with rank 7 gives 937, whereas scale 100 with rank 1010 stays 1010.
    const Case cases[] = {
        {91, 1, 911},      {98, 7, 987},      {93, 7, 937},    {1, 6, 6},   {1, 15, 15},
        {100, 1010, 1010}, {102, 1310, 1310}, {100, 103, 103}, {8, 0, 0},   {7, 71, 71},
        {103, 127, 127},   {6, 65, 65},       {101, 117, 117}, {2, 31, 31}, {3, 44, 44},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeRankCode(c.scale, c.own), c.expected) << c.scale << "/" << c.own;
    }
}

TEST(ComposeRankCode, NumbersBeyondSixteenBitsNeverWrapOntoAnotherRank) {
    // 65542 would wrap to 6 and 70000 to 4464 in a plain 16-bit cast; 9 with 99999 composes 999999.
    struct Case {
        int scale;
        int own;
    };
    // The limit applies to the composed number too: 99 followed by 2147483647 exceeds even 32
    // bits, although each argument fits an int.
    const Case cases[] = {{1, 65542},   {1, 70000}, {1, -40000},     {9, 99999},
                          {91, 100000}, {91, -1},   {99, 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeRankCode(c.scale, c.own), kNoRankCode) << c.scale << "/" << c.own;
    }
    // The rejection value must have no parameters of its own, or a refused rank would show another
    // rank's figures.
    EXPECT_FALSE(LookupRankParameters(kNoRankCode, 0).has_value());
}

TEST(ComposeRankCode, IsTextualSoAScaleCodeStartingWithNineComposesEvenOutsideTheCatalogue) {
    EXPECT_EQ(ComposeRankCode(9, 5), 95);
    // Rank 0 is not listed for scale 91, yet it composes to 910: composing does not consult the
    // lists.
    EXPECT_EQ(ComposeRankCode(91, 0), 910);
    EXPECT_EQ(ComposeRankCode(-91, 1), 1);  // a sign is not the digit 9
}

// Walks every sector, scale and rank the lists offer, as a user clicking through them would.
TEST(CatalogueWalk, ReachesExactly126DistinctRankCodesEachWithParameters) {
    // Collects composed codes over the whole walk, while ownCodes below starts afresh for each
    // scale, since health scales repeat their own codes.
    std::set<int> codes;
    int healthCodes = 0;
    int ranksSeen = 0;
    for (const Sector& sector : ListSectors()) {
        const std::vector<Scale> scales = ListScales(sector.code);
        EXPECT_FALSE(scales.empty()) << sector.code;
        for (const Scale& scale : scales) {
            EXPECT_FALSE(scale.name.empty());
            // SectorOfScale must be the inverse of ListScales. The ASSERT also guards the
            // dereference that follows.
            const std::optional<Sector> owner = SectorOfScale(scale.code);
            ASSERT_TRUE(owner.has_value()) << scale.code;
            EXPECT_EQ(owner->code, sector.code) << scale.code;

            const std::vector<Rank> ranks = ListRanks(scale.code);
            EXPECT_FALSE(ranks.empty()) << scale.code;
            std::set<int> ownCodes;
            for (const Rank& rank : ranks) {
                ++ranksSeen;
                EXPECT_FALSE(rank.name.empty());
                EXPECT_TRUE(ownCodes.insert(rank.code).second)
                    << "scale " << scale.code << " repeats own code " << rank.code;
                const RankCode code = ComposeRankCode(scale.code, rank.code);
                if (sector.code == kHealthSectorCode) {
                    ++healthCodes;
                    EXPECT_GE(rank.code, 1);
                    EXPECT_LE(rank.code, 7);
                    // Appending a digit equals multiplying by ten only for one-digit ranks, which
                    // the bounds 1 to 7 ensure: 93 * 10 + 7 = 937.
                    EXPECT_EQ(code, scale.code * 10 + rank.code);
                } else {
                    EXPECT_EQ(code, rank.code);
                }
                // insert reports false in second when the code was already reached through another
                // scale.
                EXPECT_TRUE(codes.insert(code).second) << "rank code " << code << " reached twice";
                EXPECT_TRUE(LookupRankParameters(code, 0).has_value()) << "no parameters for " << code;
            }
        }
    }
    // Eight health scales with seven ranks make 56; the other scales add 70.
    EXPECT_EQ(ranksSeen, 126);
    EXPECT_EQ(codes.size(), 126u);
    EXPECT_EQ(healthCodes, 56);
}

TEST(SectorOfScale, UnknownScaleHasNoSector) {
    // 9 is the first digit of every health scale but no scale itself.
    for (int scale : {0, 4, 9, 99, 104, -1}) {
        EXPECT_FALSE(SectorOfScale(scale).has_value()) << scale;
    }
    EXPECT_EQ(SectorOfScale(7)->code, 5);
    EXPECT_EQ(SectorOfScale(103)->name, "القضاة والتحقيق");
}

}  // namespace
}  // namespace zanbarud
