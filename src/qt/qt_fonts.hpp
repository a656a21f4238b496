#pragma once

#include <QFont>
#include <QString>

#include "platform/control.hpp"
#include "platform/text_faces.hpp"

namespace zanbarud {

// The family to use for a font the windows name: "MS Sans Serif" and any family not installed become the
// control face.
QString ResolveFontFamily(const std::string& name, FontRole role);

// The Qt font of a control's font at a zoom: the size in points at 96 dpi as whole pixels, so that text
// measures the same on every screen the layout is scaled to.
QFont ToQFont(const Font& font, FontRole role, double zoom);

// The whole height of the face, its ascent and its descent each rounded up to whole pixels: what a box must
// give a line of its text so that no letter loses its top or the dots and tails below the line (ي, ق),
// wherever the line's baseline falls. QFontMetrics::height() rounds the descent to the nearest pixel and
// falls short of those dots.
int FaceHeight(const QFont& font);

// How high QPainter::drawText makes `lines` lines of the face's own letters: each line as high as the face's
// ascent and descent, its leading between them, each line put at a whole pixel (as
// QFontMetrics::boundingRect gives it, without laying any text out).
int LinesHeight(const QFont& font, int lines);

// The pixel size Qt is given for a point size at a zoom (8.25 pt gives 11 px at 100 %, 22 px at 200 %).
int FontPixelSize(double points, double zoom);

// The size of the program's own texts besides the controls' (menus, tooltips, message boxes).
inline constexpr double kProgramFontPoints = 8.25;

}  // namespace zanbarud
