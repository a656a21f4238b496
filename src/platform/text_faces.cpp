#include "platform/text_faces.hpp"

#include "platform/utf8.hpp"

namespace zanbarud {

const char* FontFamilyOf(FontRole role) {
    return role == FontRole::LongText ? kTextFontFamily : kControlFontFamily;
}

bool IsLongText(std::string_view text) {
    if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos) return true;
    return CountCharacters(text) > 40;
}

FontRole TextBoxFontRole(const TextBox& box) {
    return box.MultiLine() ? FontRole::LongText : FontRole::Control;
}

CaptionFace ChooseCaptionFace(std::string_view caption, bool lines,
                              const std::function<bool(const CaptionFace&)>& fits) {
    if (IsLongText(caption)) {
        const CaptionFace reading{FontRole::LongText, 0};
        if (fits(reading)) return reading;
    }
    const CaptionFace control{FontRole::Control, 0};
    if (fits(control)) return control;
    const int steps = lines ? 1 : 2;
    CaptionFace smaller = control;
    for (int step = 1; step <= steps; ++step) {
        smaller.pixelsLess = step;
        if (step == steps || fits(smaller)) break;
    }
    return smaller;
}

}  // namespace zanbarud
