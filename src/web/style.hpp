#pragma once

#include <string>

#include "platform/control.hpp"

namespace zanbarud::web {

// The faces of the desktop program, bundled with the page as WOFF2 subsets.
inline constexpr const char* kControlFontFamily = "Noto Sans Arabic UI";
inline constexpr const char* kTextFontFamily = "Noto Naskh Arabic";

enum class FontRole { Control, LongText };

std::string CssColour(Rgb colour);
// Pixels with this many decimals, as "%.*fpx" writes them.
std::string CssPixels(double pixels, int decimals = 2);
// Long texts (several lines of notes in a field) read in the text face, every other control in the control
// face, whatever face the window names (it was laid out for the old platform's default one).
FontRole FontRoleOf(const Control& control);
void ApplyFont(int element, const Font& font, FontRole role);
// Points to CSS pixels at 96 per inch, rounded as the desktop rounds them.
int FontPixels(double points);
// The height of a line of the control face at a size in pixels: its ascent and its descent, each rounded to
// whole pixels as both the desktop and the browser lay a line of it out (the page's line height "normal").
int ControlFaceLinePixels(int pixels);
// Its whole height, its ascent and its descent each rounded up: what a line needs so that the dots and tails
// below the line (ي, ق) stay whole.
int ControlFaceInkPixels(int pixels);

}  // namespace zanbarud::web
