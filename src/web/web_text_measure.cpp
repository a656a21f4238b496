#include "web/web_text_measure.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/label_layout.hpp"
#include "web/style.hpp"

// clang-format off
EM_JS(double, zw_text_width, (const char* text, int face, int pixels, int bold), {
    return ZW.textWidth(UTF8ToString(text), face, pixels, bold);
});
// clang-format on

namespace zanbarud::web {

double TextWidth(std::string_view text, FontRole role, int pixels, bool bold) {
    return zw_text_width(std::string(text).c_str(), role == FontRole::LongText ? 1 : 0, pixels, bold ? 1 : 0);
}

namespace {

// The lines a paragraph takes in `room` pixels, broken after spaces as the page breaks a wrapped caption: a
// word goes on the line while the line with it fits, spaces that end a line hang past it, and a word wider
// than the whole line takes one line of its own.
int WrappedLines(std::string_view paragraph, double room, FontRole role, int pixels, bool bold) {
    int lines = 1;
    std::string line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::size_t next = paragraph.find_first_not_of(' ', end);
        const std::string_view word = paragraph.substr(start, end - start);
        std::string longer = line + std::string(word);
        if (!line.empty() && TextWidth(longer, role, pixels, bold) > room + 0.01) {
            ++lines;
            longer = std::string(word);
        }
        // The spaces after the word go with it; at the end of a line they hang.
        line = longer + std::string(paragraph.substr(
                            end, (next == std::string_view::npos ? paragraph.size() : next) - end));
        start = next == std::string_view::npos ? paragraph.size() : next;
    }
    return lines;
}

}  // namespace

int WrappedLineCount(std::string_view text, double room, FontRole role, int pixels, bool bold) {
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines += WrappedLines(text.substr(start, end - start), room, role, pixels, bold);
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

double WebTextMeasure::FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                                      double width) const {
    const int pixels = FontPixels(font.size);
    const TextMargins margins = LabelTextMarginsFor(true);
    constexpr int kBorder = 1;
    const double room = std::max(1.0, std::floor(width / 15.0) - margins.left - margins.right - 2 * kBorder);
    const int lines = WrappedLineCount(text, room, role, pixels, font.bold);
    // The last line's dots below the line reach the face's whole descent.
    const int line = FaceLinePixels(role, pixels);
    const int height = lines * line + (FaceInkPixels(role, pixels) - line);
    return (height + margins.top + margins.bottom + 2 * kBorder) * 15.0;
}

}  // namespace zanbarud::web
