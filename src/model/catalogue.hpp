#pragma once

#include <cstdint>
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

std::vector<Sector> ListSectors();
std::vector<Scale> ListScales(int sectorCode);
std::vector<Rank> ListRanks(int scaleCode);

// Health scales (their code begins with 9) append the level to the scale code: 91 and 1 give 911.
// Every other rank keeps its own code.
RankCode ComposeRankCode(int scaleCode, int rankOwnCode);

}  // namespace zanbarud
