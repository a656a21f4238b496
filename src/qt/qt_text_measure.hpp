#pragma once

#include <QFont>
#include <QMargins>
#include <string_view>

#include "platform/text_measure.hpp"

namespace zanbarud {

// Where a label's text lies inside its box: the margins of platform/label_layout at the zoom, and the border,
// which is drawn over the label's edge, on every side. Qt draws a wrapped right-to-left line that ends in a
// space one space further left, past the box: the wider left margin of wrapped lines keeps its end visible.
QMargins LabelTextMargins(bool wrapped, bool bordered, double zoom);

// The last line's dots reach the face's whole descent, which the metrics' line height rounds off: the pixels
// a wrapped text needs below its lines' height.
int DescentBeyondLines(const QFont& font);

// The height a wrapped, bordered label needs to show a text in one face, laid out as the label binder lays it
// out: its margins, its word wrap, at the 100 % the windows are laid out at.
class QtTextMeasure : public TextMeasure {
  protected:
    double FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                          double width) const override;
};

}  // namespace zanbarud
