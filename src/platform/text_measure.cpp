#include "platform/text_measure.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/utf8.hpp"

namespace zanbarud {
namespace {

// The rule's measures at 7.5 pt, in twips, in proportion to the font's size: a character's advance, the
// height of a line, and the inner margins of a label across its width and above and below its lines.
constexpr double kReferenceSize = 7.5;
constexpr double kCharacterWidth = 66;
constexpr double kLineHeight = 210;
constexpr double kSidePadding = 30;
constexpr double kEndPadding = 15;

// The lines a paragraph takes in a label this wide, broken between words as the text is drawn: a word that
// does not fit on the line goes to the next one, a word longer than a whole line takes the lines it covers.
int WrappedLines(std::string_view paragraph, double room, double characterWidth) {
    int lines = 1;
    double used = -1;  // no word on the first line yet
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        if (end == start) {  // a space that ends the paragraph, or a second one, hangs past the line
            start = end + 1;
            continue;
        }
        const double word = CountCharacters(paragraph.substr(start, end - start)) * characterWidth;
        if (used < 0) {
            used = word;
        } else if (used + characterWidth + word <= room) {
            used += characterWidth + word;
        } else {
            ++lines;
            used = word;
        }
        if (used > room) {
            const int extra = static_cast<int>((used - 1) / room);
            lines += extra;
            used -= extra * room;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

double TextMeasure::WrappedTextHeight(std::string_view text, const Font& font, double width) const {
    const double control = FaceTextHeight(text, font, FontRole::Control, width);
    if (!IsLongText(text)) return control;
    return std::min(control, FaceTextHeight(text, font, FontRole::LongText, width));
}

// Both faces alike: the rule only has to keep a line from holding more words than fit.
double CharacterCountTextMeasure::FaceTextHeight(std::string_view text, const Font& font, FontRole,
                                                 double width) const {
    const double scale = font.size / kReferenceSize;
    const double characterWidth = kCharacterWidth * scale;
    const double room = std::max(characterWidth, width - 2 * kSidePadding * scale);
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        // A text that ends in a line break keeps an empty last line after it.
        lines += WrappedLines(text.substr(start, end - start), room, characterWidth);
        if (last) break;
        start = end + 2;
    }
    return lines * kLineHeight * scale + 2 * kEndPadding * scale;
}

}  // namespace zanbarud
