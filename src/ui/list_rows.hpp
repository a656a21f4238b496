#pragma once

namespace zanbarud {

// A list's rows as the windows lay them out: as high as the control face with its ascent and descent whole
// and a pixel to spare (255 twips for 8.25 pt; the old platform's 195 cut the dots and tails below the line),
// and the sunken border around them.
inline constexpr double kListRowTwips = 255;
inline constexpr double kListBorderTwips = 90;

// The height of a list that shows `rows` whole rows.
constexpr double ListHeightForRows(int rows) { return rows * kListRowTwips + kListBorderTwips; }

}  // namespace zanbarud
