#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zanbarud {

// One entry of a selection list: its text exactly as shown and its integer code (the item data).
struct Sector {
    std::string_view name;
    int code;
};
struct Scale {
    std::string_view name;
    int code;  // ScaleCode
};
struct Rank {
    std::string_view name;
    int code;  // the rank's own code; 0 for an entry without one ("أجر يومي")
};

// The 16-bit lookup key of a rank.
using RankCode = std::int16_t;

inline constexpr int kMilitarySectorCode = 3;
inline constexpr int kHealthSectorCode = 2;

// The eight health scales 91 to 98 share one list of levels 1 to 7.
constexpr bool IsHealthScale(int scaleCode) { return scaleCode >= 91 && scaleCode <= 98; }
// The officers (100) and the enlisted (101).
constexpr bool IsMilitaryScale(int scaleCode) { return scaleCode == 100 || scaleCode == 101; }
inline constexpr int kTeachersScaleCode = 7;

std::vector<Sector> ListSectors();
std::vector<Scale> ListScales(int sectorCode);
std::vector<Rank> ListRanks(int scaleCode);

// What ComposeRankCode gives when the composed number does not fit in 16 bits, or when a health level is
// negative and so has no decimal composition: a key that no table holds, rather than a truncated number
// that could land on some other rank's entry.
inline constexpr RankCode kNoRankCode = INT16_MIN;

// Health scales (their code begins with 9) append the level to the scale code: 91 and 1 give 911.
// Every other rank keeps its own code.
RankCode ComposeRankCode(int scaleCode, int rankOwnCode);

// The sector whose scale list holds the scale; nothing for a code outside the catalogue.
std::optional<Sector> SectorOfScale(int scaleCode);

}  // namespace zanbarud
