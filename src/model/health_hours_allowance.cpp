#include "model/health_hours_allowance.hpp"

#include <array>
#include <cstddef>

#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

using LevelPercents = std::array<int, kHealthLevelCount>;

// Doctors' allowance falls by five points a level; pharmacists start lower and stop at 20%; every other
// health cadre has a flat 20%.
constexpr LevelPercents kDoctorPercents = {70, 65, 60, 55, 50, 45, 40};
constexpr LevelPercents kPharmacistPercents = {45, 40, 35, 30, 25, 20, 20};
constexpr LevelPercents kOtherHealthPercents = {20, 20, 20, 20, 20, 20, 20};

const LevelPercents& PercentsOf(int healthScaleCode) {
    switch (healthScaleCode) {
        case 91:
        case 92:
        case 93:
            return kDoctorPercents;
        case 94:
            return kPharmacistPercents;
        default:
            return kOtherHealthPercents;
    }
}

}  // namespace

std::optional<int> HealthHoursAllowancePercent(int scaleCode, int level) {
    if (!IsHealthScale(scaleCode) || level < 1 || level > kHealthLevelCount) return std::nullopt;
    return PercentsOf(scaleCode)[static_cast<std::size_t>(level - 1)];
}

}  // namespace zanbarud
