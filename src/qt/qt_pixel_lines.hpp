#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace zanbarud {

// Borders on whole device pixels. At a fractional scale (1.5) a widget's edge falls inside a device pixel,
// and a one-pixel line drawn on it is lost to the widget's clip or drawn on one side only; these fill the
// device's own pixels just inside the box instead, as many as the scale rounds one pixel to (1, 2 at 1.5
// and 2), so that every cell keeps all four edges at every scale.

// A sunken cell: the top and left edges in `topLeft`, the bottom and right ones in `bottomRight`.
void PaintBevel(QPainter& painter, const QRectF& box, const QColor& topLeft, const QColor& bottomRight);

// A plain outline of one colour.
void PaintOutline(QPainter& painter, const QRectF& box, const QColor& colour);

// An etched frame: a dark outline with a light one a line further in, both just inside the box.
void PaintEtchedFrame(QPainter& painter, const QRectF& box, const QColor& dark, const QColor& light);

}  // namespace zanbarud
