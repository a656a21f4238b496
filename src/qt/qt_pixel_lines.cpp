#include "qt/qt_pixel_lines.hpp"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zanbarud {
namespace {

// The whole device pixels that lie inside a box given in the painter's coordinates, and the width of a line.
struct DeviceBox {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    int line = 1;
};

DeviceBox ToDevice(const QPainter& painter, const QRectF& box, double zoom) {
    constexpr double kSlack = 1e-6;
    const QTransform transform = painter.deviceTransform();
    const QRectF device = transform.mapRect(box);
    DeviceBox out;
    out.left = static_cast<int>(std::ceil(device.left() - kSlack));
    out.top = static_cast<int>(std::ceil(device.top() - kSlack));
    out.right = static_cast<int>(std::floor(device.right() + kSlack));
    out.bottom = static_cast<int>(std::floor(device.bottom() + kSlack));
    out.line = DeviceLineWidth(transform.m11() * zoom);
    return out;
}

// Fills device pixels [left, right) × [top, bottom), given back in the painter's coordinates: the edges
// fall on pixel boundaries, so exactly those pixels are covered.
void FillDevice(QPainter& painter, int left, int top, int right, int bottom, const QColor& colour) {
    if (right <= left || bottom <= top) return;
    const QTransform back = painter.deviceTransform().inverted();
    painter.fillRect(back.mapRect(QRectF(left, top, right - left, bottom - top)), colour);
}

void Edges(QPainter& painter, const DeviceBox& d, const QColor& topLeft, const QColor& bottomRight) {
    const int n = d.line;
    FillDevice(painter, d.left, d.top, d.right, d.top + n, topLeft);
    FillDevice(painter, d.left, d.top, d.left + n, d.bottom, topLeft);
    FillDevice(painter, d.left, d.bottom - n, d.right, d.bottom, bottomRight);
    FillDevice(painter, d.right - n, d.top, d.right, d.bottom, bottomRight);
}

}  // namespace

int DeviceLineWidth(double scale) {
    constexpr double kSlack = 1e-6;
    return std::max(1, static_cast<int>(std::floor(scale + kSlack)));
}

void PaintBevel(QPainter& painter, const QRectF& box, const QColor& topLeft, const QColor& bottomRight,
                double zoom) {
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Edges(painter, ToDevice(painter, box, zoom), topLeft, bottomRight);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

void PaintOutline(QPainter& painter, const QRectF& box, const QColor& colour, double zoom) {
    PaintBevel(painter, box, colour, colour, zoom);
}

void PaintEtchedFrame(QPainter& painter, const QRectF& box, const QColor& dark, const QColor& light,
                      double zoom) {
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DeviceBox outer = ToDevice(painter, box, zoom);
    const int n = outer.line;
    // The dark outline one line short at the bottom right, the light one over it one line in from the top
    // left, so that the light line shows beside each dark one.
    DeviceBox inner = outer;
    inner.left += n;
    inner.top += n;
    outer.right -= n;
    outer.bottom -= n;
    Edges(painter, outer, dark, dark);
    Edges(painter, inner, light, light);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace zanbarud
