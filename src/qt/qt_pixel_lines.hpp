#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace zanbarud {

// Borders on whole device pixels. At a fractional scale (1.5) a widget's edge falls inside a device pixel,
// and a one-pixel line drawn on it is lost to the widget's clip or drawn on one side only; these fill the
// device's own pixels just inside the box instead, so that every cell keeps all four edges at every scale.
// A line is as many device pixels as whole pixels fit in one logical pixel (1 at 1 and 1.5, 2 at 2): a
// line rounded up at 1.5 would take a third more of a cell than at the other scales, and the cells that
// hold one line of text have no room to spare for it. A zoomed window's lines are as many device pixels as
// the screen's scale times the zoom makes one pixel (`zoom` below: 1 at 100 %).
int DeviceLineWidth(double scale);

// A sunken cell: the top and left edges in `topLeft`, the bottom and right ones in `bottomRight`.
void PaintBevel(QPainter& painter, const QRectF& box, const QColor& topLeft, const QColor& bottomRight,
                double zoom = 1);

// A plain outline of one colour.
void PaintOutline(QPainter& painter, const QRectF& box, const QColor& colour, double zoom = 1);

// An etched frame: a dark outline with a light one a line further in, both just inside the box.
void PaintEtchedFrame(QPainter& painter, const QRectF& box, const QColor& dark, const QColor& light,
                      double zoom = 1);

}  // namespace zanbarud
