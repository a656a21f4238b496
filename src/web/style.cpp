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
    return control.Kind() == ControlKind::TextBox && static_cast<const TextBox&>(control).MultiLine()
               ? FontRole::LongText
               : FontRole::Control;
}

namespace {
// The bundled Noto Sans Arabic UI's ascent and descent, in its units of 1000 to the em.
constexpr double kControlFaceAscent = 1069.0 / 1000;
constexpr double kControlFaceDescent = 293.0 / 1000;
}  // namespace

int ControlFaceLinePixels(int pixels) {
    return static_cast<int>(std::lround(kControlFaceAscent * pixels) +
                            std::lround(kControlFaceDescent * pixels));
}

int ControlFaceInkPixels(int pixels) {
    return static_cast<int>(std::ceil(kControlFaceAscent * pixels) + std::ceil(kControlFaceDescent * pixels));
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
