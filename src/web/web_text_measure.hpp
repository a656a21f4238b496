#pragma once

#include <string_view>

#include "platform/text_measure.hpp"

namespace zanbarud::web {

// The width of one line of text in a face at a size in pixels, as the page's canvas measures it. A face the
// page has not loaded yet (the reading face, which comes after the first screen) measures wider than any
// line; the labels are fitted again once it is there (WebBinding::FacesLoaded).
double TextWidth(std::string_view text, FontRole role, int pixels, bool bold);

// The lines a text takes in `room` pixels, its line breaks (CR LF, CR or LF) kept, each paragraph broken as
// the page breaks a wrapped caption.
int WrappedLineCount(std::string_view text, double room, FontRole role, int pixels, bool bold);

// The height a wrapped, bordered label needs on the page to show a text: its lines broken as the page breaks
// them, each word measured in the face the label draws with, its margins and border as the label binder
// lays them out.
class WebTextMeasure : public TextMeasure {
  protected:
    double FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                          double width) const override;
};

}  // namespace zanbarud::web
