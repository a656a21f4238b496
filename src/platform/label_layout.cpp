/*
 * Decides from a label's height and its caption's line breaks whether the caption wraps, how it is
 * inset and which faces are worth trying.
 */
#include "platform/label_layout.hpp"

namespace zanbarud {

bool LabelShowsLines(const Label& label, int height, int line) {
    const bool mayWrap = !label.AutoSize() || label.WordWrap();
    // With lines of 20 pixels, wrapping starts at a height of 38.
    return mayWrap && height >= 2 * line - 2;
}

TextMargins LabelTextMarginsFor(bool lines) {
    return lines ? TextMargins{4, 1, 2, 0} : TextMargins{1, 0, 1, 0};
}

int FilledLines(std::string_view text) {
    int lines = 0;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one break, and empty lines add nothing: "a", two breaks, "b" gives 2.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            open = false;
        } else if (!open) {
            ++lines;
            open = true;
        }
    }
    return lines;
}

bool FaceMayFit(std::string_view caption, bool lines, FontRole role, int pixels, int inside) {
    return FaceLeastLinesPixels(role, pixels, lines ? FilledLines(caption) : 1) <= inside;
}

}  // namespace zanbarud
