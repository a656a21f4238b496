#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "qt/qt_pixel_lines.hpp"

namespace zanbarud {
namespace {

// A cell of 10 × 8 logical pixels painted at a scale and at an origin that may fall inside a device pixel,
// as a widget's does at 1.5 when its logical position is odd.
struct Painted {
    Painted(double scale, double deviceOffset, double zoom = 1) : image(40, 40, QImage::Format_RGB32) {
        image.fill(Qt::black);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        painter.translate(deviceOffset / scale, deviceOffset / scale);
        PaintBevel(painter, QRectF(0, 0, 10 * zoom, 8 * zoom), Qt::red, Qt::green, zoom);
    }
    QRgb At(int x, int y) const { return image.pixel(x, y); }
    QImage image;
};

TEST(PixelLines, ABevelKeepsItsFourEdgesOnWholeDevicePixelsAtEveryScale) {
    struct Case {
        double scale;
        double offset;                 // where the cell's origin falls, in device pixels
        int left, top, right, bottom;  // the device pixels inside the cell, right and bottom exclusive
        int line;
        double zoom = 1;  // the window's zoom: the cell and its lines grow with it
    };
    const Case cases[] = {
        {1, 0, 0, 0, 10, 8, 1},       {1.5, 0, 0, 0, 15, 12, 1},     {1.5, 0.5, 1, 1, 15, 12, 1},
        {2, 0, 0, 0, 20, 16, 2},      {1.25, 0.25, 1, 1, 12, 10, 1}, {3, 0, 0, 0, 30, 24, 3},
        {1, 0, 0, 0, 20, 16, 2, 2},   {1, 0, 0, 0, 15, 12, 1, 1.5},  {1.5, 0, 0, 0, 30, 24, 3, 2},
        {2, 0, 0, 0, 30, 24, 3, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " offset " << c.offset << " zoom " << c.zoom);
        const Painted cell(c.scale, c.offset, c.zoom);
        const int midX = (c.left + c.right) / 2;
        const int midY = (c.top + c.bottom) / 2;
        // Each edge, as thick as the scale makes one pixel, in its colour.
        for (int i = 0; i < c.line; ++i) {
            EXPECT_EQ(cell.At(midX, c.top + i), qRgb(255, 0, 0)) << "top";
            EXPECT_EQ(cell.At(c.left + i, midY), qRgb(255, 0, 0)) << "left";
            EXPECT_EQ(cell.At(midX, c.bottom - 1 - i), qRgb(0, 255, 0)) << "bottom";
            EXPECT_EQ(cell.At(c.right - 1 - i, midY), qRgb(0, 255, 0)) << "right";
        }
        // Nothing outside the cell nor inside its edges.
        EXPECT_EQ(cell.At(midX, c.bottom), qRgb(0, 0, 0));
        EXPECT_EQ(cell.At(c.right, midY), qRgb(0, 0, 0));
        if (c.top > 0) {
            EXPECT_EQ(cell.At(midX, c.top - 1), qRgb(0, 0, 0));
        }
        EXPECT_EQ(cell.At(midX, c.top + c.line), qRgb(0, 0, 0));
        EXPECT_EQ(cell.At(c.left + c.line, midY), qRgb(0, 0, 0));
    }
}

TEST(PixelLines, AnEtchedFrameShowsTheLightLineBesideEachDarkOne) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(2);
    {
        QPainter painter(&image);
        PaintEtchedFrame(painter, QRectF(0, 0, 9, 9), Qt::red, Qt::green);
    }
    // Two device pixels a line: dark at 0–1 and 14–15, light at 2–3 and 16–17.
    const int mid = 8;
    for (const int x : {0, 1, 14, 15}) EXPECT_EQ(image.pixel(x, mid), qRgb(255, 0, 0)) << x;
    for (const int x : {2, 3, 16, 17}) EXPECT_EQ(image.pixel(x, mid), qRgb(0, 255, 0)) << x;
    EXPECT_EQ(image.pixel(6, mid), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace zanbarud
