#pragma once

#include <string>

#include "platform/control.hpp"
#include "platform/text_faces.hpp"

namespace zanbarud::web {

std::string CssColour(Rgb colour);
// Pixels with this many decimals, as "%.*fpx" writes them.
std::string CssPixels(double pixels, int decimals = 2);
// The face of a control that is not a label (a label's depends on its caption: web/control_binders):
// platform/text_faces's choice for a text box, the control face for the others, whatever face the window
// names.
FontRole FontRoleOf(const Control& control);
// The face the desktop draws the Latin letters and signs in that the Arabic faces lack, bundled with them.
inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";
// The CSS font families of a face: the face, then the fallback face (zanbarud.css names the same).
std::string FamilyCss(FontRole role);
// The face, bundled with the page as a WOFF2 subset, `pixelsLess` pixels below the font's size.
void ApplyFont(int element, const Font& font, FontRole role, int pixelsLess = 0);
// Points to CSS pixels at 96 per inch, rounded as the desktop rounds them.
int FontPixels(double points);

}  // namespace zanbarud::web
