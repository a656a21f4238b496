// The zoom keys on the real widgets: every window laid out again at the new size in the proportions of 100 %,
// its texts in faces grown with it and its pictures drawn for the new size, not a smaller drawing enlarged.

#include "ui/zoom.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <cmath>
#include <string>

#include "program_fixture.hpp"
#include "qt/picture_files.hpp"

namespace zanbarud::testing {
namespace {

struct Look {
    QRect geometry;  // in its parent
    int pixelSize = 0;
};

class ZoomTest : public ProgramTest {
  protected:
    // The controls' widgets of the main window that are shown, by name.
    QMap<QString, Look> Looks() {
        QMap<QString, Look> looks;
        QWidget* top = binding.WidgetOf(Main());
        for (Control* control : Main().Controls()) {
            QWidget* widget = binding.WidgetOf(*control);
            if (widget == nullptr || !widget->isVisibleTo(top)) continue;
            looks.insert(widget->objectName(), {widget->geometry(), widget->font().pixelSize()});
        }
        return looks;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(binding.WidgetOf(Main()), key, modifiers);
        Spin(50);
    }

    // Every control stands where its place at 100 % grown by the zoom puts it, each edge within the rounding
    // of both sizes; its face is the zoomed one or a pixel or two smaller where a caption is fitted.
    void ExpectZoomed(const QMap<QString, Look>& at100, double zoom) {
        const QMap<QString, Look> now = Looks();
        ASSERT_EQ(now.keys(), at100.keys());
        const double slack = 1 + zoom;
        for (auto it = at100.begin(); it != at100.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString() + " at zoom " + std::to_string(zoom));
            const QRect before = it.value().geometry;
            const QRect after = now.value(it.key()).geometry;
            EXPECT_NEAR(after.left(), before.left() * zoom, slack);
            EXPECT_NEAR(after.top(), before.top() * zoom, slack);
            EXPECT_NEAR(after.width(), before.width() * zoom, slack);
            EXPECT_NEAR(after.height(), before.height() * zoom, slack);
            const int wanted = static_cast<int>(std::lround(it.value().pixelSize * zoom));
            const int size = now.value(it.key()).pixelSize;
            EXPECT_LE(size, wanted + 1);
            EXPECT_GE(size, wanted - 2);
        }
    }
};

TEST_F(ZoomTest, TheKeysZoomTheMainWindowInItsProportionsAndCtrlZeroBringsItBack) {
    QWidget* top = binding.WidgetOf(Main());
    Activate(top);
    WaitForTimer("Timer1", 2000);  // the start-up panel at rest, so that the controls stand still
    const QSize size100 = top->size();
    const QMap<QString, Look> at100 = Looks();
    ASSERT_GT(at100.size(), 40);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
    } steps[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
        {Qt::Key_Equal, Qt::ControlModifier, 200},
        {Qt::Key_Equal, Qt::ControlModifier, 200},  // the largest stays
        {Qt::Key_Minus, Qt::ControlModifier, 175},
    };
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        ASSERT_EQ(app.ZoomPercent(), step.percent);
        const double zoom = step.percent / 100.0;
        EXPECT_NEAR(top->width(), size100.width() * zoom, 5 * zoom);
        EXPECT_NEAR(top->height(), size100.height() * zoom, 5 * zoom);
        ExpectZoomed(at100, zoom);
        // What filled the window to its edge at 100 % still ends there, not a pixel past it.
        for (auto it = at100.begin(); it != at100.end(); ++it) {
            QWidget* widget = top->findChild<QWidget*>(it.key());
            if (widget == nullptr || widget->parentWidget() != top) continue;
            const QRect before = it.value().geometry;
            if (before.bottom() < size100.height() && before.top() < size100.height()) {
                EXPECT_LT(widget->geometry().bottom(), top->height()) << it.key().toStdString();
            }
            if (before.right() < size100.width() && before.left() < size100.width()) {
                EXPECT_LT(widget->geometry().right(), top->width()) << it.key().toStdString();
            }
        }
    }

    Press(Qt::Key_0);
    EXPECT_EQ(app.ZoomPercent(), 100);
    EXPECT_EQ(top->size(), size100);
    const QMap<QString, Look> back = Looks();
    for (auto it = at100.begin(); it != at100.end(); ++it) {
        EXPECT_EQ(back.value(it.key()).geometry, it.value().geometry) << it.key().toStdString();
        EXPECT_EQ(back.value(it.key()).pixelSize, it.value().pixelSize) << it.key().toStdString();
    }
}

// A picture painted without its background is, pixel for pixel, the drawing made for the zoom.
TEST_F(ZoomTest, PicturesAreDrawnForTheZoomNotEnlarged) {
    QWidget* top = binding.WidgetOf(Main());
    Activate(top);
    for (const int percent : kZoomLevels) {
        app.SetZoomPercent(percent);
        Spin(20);
        for (const char* name : {"Image3", "Image5", "Image4"}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(percent) + " %");
            const auto* picture = Main().FindAs<Picture>(name);
            ASSERT_NE(picture, nullptr);
            QWidget* widget = WidgetOf(name);
            ASSERT_NE(widget, nullptr);
            const double ratio = widget->devicePixelRatioF();
            const int scale = PictureScaleFor(ratio * percent / 100.0);
            const QImage drawing = ReadPictureResource(QStringLiteral(":/icons/") +
                                                       PictureFileName(ToQString(picture->Image()), scale));
            ASSERT_FALSE(drawing.isNull());
            // The drawing fills the widget, which grew with the zoom.
            EXPECT_NEAR(drawing.width(), widget->width() * ratio, 1);
            QImage painted((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            widget->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
            int differing = 0;
            for (int y = 0; y < std::min(drawing.height(), painted.height()); ++y) {
                for (int x = 0; x < std::min(drawing.width(), painted.width()); ++x) {
                    if (painted.pixel(x, y) != drawing.pixel(x, y)) ++differing;
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace zanbarud::testing
