#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.hpp"

namespace zanbarud {

// Several panels write a figure into a cell and read it back for the next figure, so the next figure
// sees the cell's 15 digits, not the full double. The error text reads back as not-a-number rather than
// the 0 that ParseNumber gives it: a total built on an overflowed cell must show the error too, never a
// plausible amount made of the other parts.
inline double ReadCellFigure(std::string_view cellText) {
    if (cellText == kNotANumberText) return std::numeric_limits<double>::quiet_NaN();
    return ParseNumber(cellText);
}

// The value as it comes back from the cell it was written to.
inline double ThroughCell(double value) { return ReadCellFigure(FormatNumber(value)); }

// A drop-down list of whole numbers from first to last, as decimal texts without leading zeros.
inline std::vector<std::string> WholeNumberEntries(int first, int last) {
    std::vector<std::string> entries;
    for (int n = first; n <= last; ++n) entries.push_back(std::to_string(n));
    return entries;
}

}  // namespace zanbarud
