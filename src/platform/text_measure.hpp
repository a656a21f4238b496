#pragma once

#include <string_view>

#include "platform/control.hpp"

namespace zanbarud {

// How tall the platform draws a text: the height, in twips, that a word-wrapping label of this width needs to
// show every line of the text in this font, its line breaks (CR LF) kept and its inner margins included. A
// window that sizes its cells to their texts asks here, so that the cells fit the glyphs that are drawn.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double WrappedTextHeight(std::string_view text, const Font& font, double width) const = 0;
};

// A fixed rule for where nothing draws (the tests, the script, the command line): every character as wide as
// the face's mean advance taken a little wide, so that a line never holds more words than the width allows;
// words broken between lines as a label breaks them.
class CharacterCountTextMeasure : public TextMeasure {
  public:
    double WrappedTextHeight(std::string_view text, const Font& font, double width) const override;
};

}  // namespace zanbarud
