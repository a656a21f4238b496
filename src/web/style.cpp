#include "web/style.hpp"

#include <cmath>
#include <cstdio>

#include "platform/controls.hpp"
#include "web/dom.hpp"

namespace zanbarud::web {

std::string CssColour(Rgb colour) {
    char text[24];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", colour.r, colour.g, colour.b);
    return text;
}

std::string CssPixels(double pixels) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fpx", pixels);
    return text;
}

FontRole FontRoleOf(const Control& control) {
    const auto* box = dynamic_cast<const TextBox*>(&control);
    return box != nullptr && box->MultiLine() ? FontRole::LongText : FontRole::Control;
}

int FontPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

void ApplyFont(int element, const Font& font, FontRole role) {
    const char* family = role == FontRole::LongText ? kTextFontFamily : kControlFontFamily;
    SetStyle(element, "font-family", std::string("\"") + family + "\", sans-serif");
    SetStyle(element, "font-size", std::to_string(FontPixels(font.size)) + "px");
    SetStyle(element, "font-weight", font.bold ? "bold" : "normal");
    SetStyle(element, "text-decoration", font.underline ? "underline" : "none");
}

}  // namespace zanbarud::web
