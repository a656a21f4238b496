#pragma once

#include <optional>

namespace zanbarud {

inline constexpr int kHealthLevelCount = 7;

// The health hours allowance ("بدل التفرغ وفرق ساعات العمل") in percent of the level's first-step salary,
// by health scale (91 to 98) and level (1 to 7). The step details pay it and the rank notes list it, both
// from here. Nothing for any other scale or level.
std::optional<int> HealthHoursAllowancePercent(int scaleCode, int level);

}  // namespace zanbarud
