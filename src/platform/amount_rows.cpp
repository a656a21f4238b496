/*
 * Splits a row at its last space, provided that space ends a run of at least two with text on both
 * sides: "ab   12" gives "ab" and "12".
 */
#include "platform/amount_rows.hpp"

namespace zanbarud {

std::optional<AmountRow> SplitAmountRow(std::string_view row) {
    const std::size_t lastSpace = row.rfind(' ');
    if (lastSpace == std::string_view::npos || lastSpace + 1 == row.size()) return std::nullopt;
    std::size_t runStart = lastSpace;
    while (runStart > 0 && row[runStart - 1] == ' ') --runStart;
    if (lastSpace - runStart + 1 < 2 || runStart == 0) return std::nullopt;
    return AmountRow{row.substr(0, runStart), row.substr(lastSpace + 1)};
}

}  // namespace zanbarud
