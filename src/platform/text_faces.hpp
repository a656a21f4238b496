#pragma once

#include <functional>
#include <string_view>

#include "platform/controls.hpp"

namespace zanbarud {

// The two faces of the windows' texts, installed with the desktop program and bundled with the page: the
// control face, whose height fits the control heights of the layout (the plain Noto Sans Arabic would clip
// its tall marks), and the reading face of the long texts (notes, reference tables, the about window's
// paragraphs). The windows name the old platform's default face, whose metrics are the control face's.
enum class FontRole { Control, LongText };
inline constexpr const char* kControlFontFamily = "Noto Sans Arabic UI";
inline constexpr const char* kTextFontFamily = "Noto Naskh Arabic";
const char* FontFamilyOf(FontRole role);

// The height of a line of a face at a size in pixels: its ascent and its descent, each rounded to whole
// pixels as both the desktop and the browser lay a line of it out (the page's line height "normal").
int FaceLinePixels(FontRole role, int pixels);
// Its whole height, its ascent and its descent each rounded up: what a line needs so that the dots and tails
// below the line (ي, ق) stay whole.
int FaceInkPixels(FontRole role, int pixels);
// The fewest pixels `lines` lines of a face take in any binding: each line its ascent and its descent, less
// the pixel that rounding the two, to whole pixels or to a binding's fractions of one, may take off a line.
int FaceLeastLinesPixels(FontRole role, int pixels, int lines);

// A long reading text: a caption with line breaks, or one of more than 40 characters.
bool IsLongText(std::string_view text);

// A text box of several lines (the notes) reads in the reading face; every other one shows a figure or a
// short entry in the control face.
FontRole TextBoxFontRole(const TextBox& box);

// A face a label's caption is shown in: which one, and how many pixels below the label's font size.
struct CaptionFace {
    FontRole role = FontRole::Control;
    int pixelsLess = 0;
    friend bool operator==(const CaptionFace&, const CaptionFace&) = default;
};

// The face a label shows its caption in, in every binding. The layout was made for a narrower face: a long
// text takes the reading face where it fits, else the control face; a caption too big for its label in the
// control face steps down a pixel (wrapped lines, which have more lines to lose than one line has width) or
// two (one line) rather than lose its end, the last step taken whether it fits or not. `fits` says whether
// the caption fits the label in a face, laid out as the binding lays it out (`lines`: in wrapped lines).
CaptionFace ChooseCaptionFace(std::string_view caption, bool lines,
                              const std::function<bool(const CaptionFace&)>& fits);

}  // namespace zanbarud
