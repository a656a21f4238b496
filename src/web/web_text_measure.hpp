#pragma once

#include "platform/text_measure.hpp"

namespace zanbarud::web {

// The height a wrapped, bordered label needs on the page to show a text: its lines broken as the page breaks
// them, each word measured in the control face the label draws with (the page's canvas measures it), its
// margins and border as the label binder lays them out.
class WebTextMeasure : public TextMeasure {
  public:
    double WrappedTextHeight(std::string_view text, const Font& font, double width) const override;
};

}  // namespace zanbarud::web
