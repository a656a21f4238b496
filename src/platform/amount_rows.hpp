#pragma once

#include <optional>
#include <string_view>

namespace zanbarud {

// A list row that ends in an amount set apart by a run of spaces ("إمام جامع (أ)        3970"), as a
// window writes it to line the amounts up where every letter is as wide as a space: shown in a face of
// varied widths, the label and the amount stand in columns of their own instead.
struct AmountRow {
    std::string_view label;   // as written, its leading spaces kept
    std::string_view amount;  // the last word of the row
};

// The row's label and amount: the amount is the word after the row's last run of two or more spaces and
// reaches to the row's end; none for a row without such a run or a word there.
std::optional<AmountRow> SplitAmountRow(std::string_view row);

}  // namespace zanbarud
