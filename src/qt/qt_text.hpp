#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/control.hpp"

namespace zanbarud {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// Twips to Qt's device-independent pixels at a zoom (15 twips a pixel at 96 dpi and 100 %; Qt scales for
// high-dpi screens).
inline int Pixels(double twips, double zoom) { return static_cast<int>(std::lround(twips / 15.0 * zoom)); }

// A length of the binding's own in pixels (a margin, a line) at a zoom, never below one pixel.
inline int ZoomedPixels(int pixels, double zoom) {
    return pixels <= 0 ? pixels : std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

// The windows keep line breaks as CR LF; Qt's widgets show LF.
QString ToDisplayText(std::string_view text);
// Back from a widget's LF to CR LF.
std::string FromDisplayText(const QString& text);

// Text positions: the control model counts code points, Qt counts UTF-16 units.
int CodePointIndex(const QString& text, int utf16Index);
int Utf16Index(const QString& text, int codePointIndex);

// Positions in a multi-line box: the model counts CR LF as two characters where the widget shows one LF.
int ModelIndexFromDisplay(const QString& display, int utf16Index);
int DisplayIndexFromModel(const QString& display, int modelIndex);

}  // namespace zanbarud
