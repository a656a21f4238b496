#include "web/style.hpp"

#include <charconv>
#include <cmath>

#include "platform/controls.hpp"
#include "web/dom.hpp"

namespace zanbarud::web {

namespace {
void AppendInteger(std::string& text, long long value) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
}
}  // namespace

// Written by hand rather than by snprintf: the C library's formatting was the costliest part of placing and
// colouring the elements of a window as it is first built.
std::string CssColour(Rgb colour) {
    std::string text = "rgb(";
    AppendInteger(text, colour.r);
    text.push_back(',');
    AppendInteger(text, colour.g);
    text.push_back(',');
    AppendInteger(text, colour.b);
    text.push_back(')');
    return text;
}

std::string CssPixels(double pixels, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long scaled = std::llround(std::fabs(pixels) * static_cast<double>(scale));
    std::string text;
    if (pixels < 0 && scaled != 0) text.push_back('-');
    AppendInteger(text, scaled / scale);
    if (decimals > 0) {
        text.push_back('.');
        const long long fraction = scaled % scale;
        for (long long digit = scale / 10; digit > 0; digit /= 10)
            text.push_back(static_cast<char>('0' + fraction / digit % 10));
    }
    text.append("px");
    return text;
}

// By the control's kind rather than a dynamic_cast: every element asks as it is made, and a dynamic_cast
// that fails searches the control's whole class hierarchy at run time.
FontRole FontRoleOf(const Control& control) {
    return control.Kind() == ControlKind::TextBox ? TextBoxFontRole(static_cast<const TextBox&>(control))
                                                  : FontRole::Control;
}

int FontPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// The reading face reaches the page once the first screen is painted (runtime.js sets the variable then):
// until it is there, a text box that reads in it shows the control face, rather than fetch it early.
std::string FamilyCss(FontRole role) {
    const std::string control = std::string("\"") + kControlFontFamily + "\"";
    const std::string face = role == FontRole::Control ? control : "var(--zw-reading-face, " + control + ")";
    return face + ", \"" + kFallbackFontFamily + "\", sans-serif";
}

void ApplyFont(int element, const Font& font, FontRole role, int pixelsLess) {
    SetStyle(element, "font-family", FamilyCss(role));
    SetStyle(element, "font-size", std::to_string(FontPixels(font.size) - pixelsLess) + "px");
    SetStyle(element, "font-weight", font.bold ? "bold" : "normal");
    SetStyle(element, "text-decoration", font.underline ? "underline" : "none");
}

}  // namespace zanbarud::web
