#include "platform/label_layout.hpp"

namespace zanbarud {

bool LabelShowsLines(const Label& label, int height, int line) {
    const bool mayWrap = !label.AutoSize() || label.WordWrap();
    return mayWrap && height >= 2 * line - 2;
}

TextMargins LabelTextMarginsFor(bool lines) {
    return lines ? TextMargins{4, 1, 2, 0} : TextMargins{1, 0, 1, 0};
}

}  // namespace zanbarud
