#pragma once

#include <string_view>

#include "platform/control.hpp"
#include "platform/text_faces.hpp"

namespace zanbarud {

// How tall the platform draws a text: the height, in twips, that a word-wrapping label of this width needs to
// show every line of the text in this font, its line breaks (CR LF) kept and its inner margins included. A
// window that sizes its cells to their texts asks here, so that the cells fit the glyphs that are drawn.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // A label shows a long text in the reading face where that fits, else in the control face
    // (ChooseCaptionFace): the lesser height of the two serves either way.
    double WrappedTextHeight(std::string_view text, const Font& font, double width) const;

  protected:
    // The same, in one of the faces.
    virtual double FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                                  double width) const = 0;
};

// A fixed rule for where nothing draws (the tests, the script, the command line): every character as wide as
// the face's mean advance taken a little wide, so that a line never holds more words than the width allows;
// words broken between lines as a label breaks them.
class CharacterCountTextMeasure : public TextMeasure {
  protected:
    double FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                          double width) const override;
};

}  // namespace zanbarud
