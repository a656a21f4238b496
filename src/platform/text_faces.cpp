/*
 * Turns the proportions of the two bundled faces into line heights in pixels, and chooses the face
 * and size for a text. The three height functions share the same figures and differ only in
 * rounding, so a change to a face's metrics moves them together. ChooseCaptionFace leaves
 * measuring to its caller's fits.
 */
#include "platform/text_faces.hpp"

#include <algorithm>
#include <cmath>

#include "platform/utf8.hpp"

namespace zanbarud {
namespace {
// The bundled faces' ascent and descent, in their units of 1000 to the em: both stand as tall above the
// line, and the reading face's tails reach more than twice as far below it.
struct FaceMetrics {
    double ascent;
    double descent;
};
constexpr FaceMetrics kControlFace{1069.0 / 1000, 293.0 / 1000};
constexpr FaceMetrics kReadingFace{1069.0 / 1000, 634.0 / 1000};

const FaceMetrics& MetricsOf(FontRole role) {
    return role == FontRole::LongText ? kReadingFace : kControlFace;
}
}  // namespace

const char* FontFamilyOf(FontRole role) {
    return role == FontRole::LongText ? kTextFontFamily : kControlFontFamily;
}

int FaceLinePixels(FontRole role, int pixels) {
    const FaceMetrics& face = MetricsOf(role);
    // The control face at 16 pixels has 17.104 and 4.688, so 17 + 5 = 22.
    return static_cast<int>(std::lround(face.ascent * pixels) + std::lround(face.descent * pixels));
}

int FaceInkPixels(FontRole role, int pixels) {
    const FaceMetrics& face = MetricsOf(role);
    // The same face at 16 pixels needs 18 + 5 = 23 here.
    return static_cast<int>(std::ceil(face.ascent * pixels) + std::ceil(face.descent * pixels));
}

int FaceLeastLinesPixels(FontRole role, int pixels, int lines) {
    const FaceMetrics& face = MetricsOf(role);
    // Rounding up comes after multiplying: two control lines at 16 pixels give 2 × 20.792 =
    // 41.584, so 42. The lower bound of 0 catches sizes so small that taking off the pixel goes
    // negative.
    return std::max(0, static_cast<int>(std::ceil(lines * ((face.ascent + face.descent) * pixels - 1))));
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
        // The last step is taken without asking fits: one line tries 1 pixel less and then settles
        // for 2, wrapped lines settle for 1 at once.
        if (step == steps || fits(smaller)) break;
    }
    return smaller;
}

}  // namespace zanbarud
