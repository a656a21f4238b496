// Whether any letter of a list row or a caption is cut by the box it is drawn in: each text is drawn again,
// as its widget draws it, into a box grown away from the side the text is anchored to, so that it lands on
// the same pixels unclipped; ink that falls outside the original box is what the box cuts. The test runs at
// each scale factor the program is shown at (QT_SCALE_FACTOR, one ctest entry per scale), and at each of
// them at every zoom level of the windows.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "list_row_drawing.hpp"
#include "program_fixture.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_row_list.hpp"
#include "ui/zoom.hpp"

namespace zanbarud::testing {
namespace {

// Room on each grown side: more than any letter of the faces reaches past its line.
constexpr int kRoom = 12;

QColor Paper() { return Qt::white; }

// A pixel of a letter: at least a quarter of the way from the white paper to the black text. The fainter
// fringe that smoothing spreads around a letter's edge is not part of it.
bool IsInk(QRgb pixel) { return qGray(pixel) < 192; }

// The device pixels of `image` that are not paper and lie outside the whole device pixels of `box` (given in
// device pixels, as it falls on the window's), less `inset` pixels on each side.
int InkOutside(const QImage& image, const QRectF& box, int inset) {
    constexpr double kSlack = 1e-6;
    const int left = static_cast<int>(std::ceil(box.left() - kSlack)) + inset;
    const int top = static_cast<int>(std::ceil(box.top() - kSlack)) + inset;
    const int right = static_cast<int>(std::floor(box.right() + kSlack)) - inset;
    const int bottom = static_cast<int>(std::floor(box.bottom() + kSlack)) - inset;
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside && IsInk(image.pixel(x, y))) ++ink;
        }
    }
    return ink;
}

// Where a point of a widget falls inside a device pixel of its window: at a fractional scale a widget at an
// odd logical position starts half-way into one.
QPointF DeviceFraction(const QWidget& widget, QPoint local) {
    const double ratio = widget.devicePixelRatioF();
    const QPointF device = QPointF(widget.mapTo(widget.window(), local)) * ratio;
    return QPointF(device.x() - std::floor(device.x()), device.y() - std::floor(device.y()));
}

// A canvas for a box grown by `grow`, and a painter that draws there as the window draws the box: at the
// same scale and the same fraction of a device pixel.
struct Canvas {
    Canvas(QSize size, double ratio, QPointF fraction)
        : image((QSizeF(size) * ratio).toSize() + QSize(2, 2), QImage::Format_RGB32) {
        image.setDevicePixelRatio(ratio);
        image.fill(Paper());
        painter.begin(&image);
        painter.translate(fraction / ratio);
    }
    QImage image;
    QPainter painter;
};

// The sides a box grows on so that its text stays where it is: away from the anchored edge, both ways for a
// centred text; a wrapped text keeps its width, which decides its lines.
QMargins GrowthFor(Qt::Alignment alignment, Qt::LayoutDirection direction, bool wrapped) {
    QMargins grow;
    const Qt::Alignment horizontal = QStyle::visualAlignment(direction, alignment) & Qt::AlignHorizontal_Mask;
    if (!wrapped) {
        if (horizontal & Qt::AlignRight) {
            grow.setLeft(kRoom);
        } else if (horizontal & Qt::AlignLeft) {
            grow.setRight(kRoom);
        } else {
            grow = QMargins(kRoom, 0, kRoom, 0);
        }
    }
    if (alignment & Qt::AlignTop) {
        grow.setBottom(kRoom);
    } else if (alignment & Qt::AlignBottom) {
        grow.setTop(kRoom);
    } else {
        grow.setTop(kRoom);
        grow.setBottom(kRoom);
    }
    return grow;
}

// A caption's ink outside its label: a plain twin of the label (the same text, face, alignment, margins and
// wrapping, without the border) in the grown box. A bordered label's border is drawn over its edge and
// hides what lies beneath as a clip would.
int CaptionInkOutside(const QLabel& label, bool bordered, double zoom) {
    const QMargins grow = GrowthFor(label.alignment(), label.layoutDirection(), label.wordWrap());
    QLabel twin;
    twin.setTextFormat(Qt::PlainText);
    twin.setText(label.text());
    twin.setFont(label.font());
    twin.setAlignment(label.alignment());
    twin.setWordWrap(label.wordWrap());
    twin.setContentsMargins(label.contentsMargins() + grow);
    twin.setLayoutDirection(label.layoutDirection());
    QPalette palette = twin.palette();
    palette.setColor(QPalette::Window, Paper());
    palette.setColor(QPalette::WindowText, Qt::black);
    twin.setPalette(palette);
    twin.resize(label.size().grownBy(grow));
    const double ratio = label.devicePixelRatioF();
    const QPointF fraction = DeviceFraction(label, QPoint());
    Canvas canvas(twin.size(), ratio, fraction);
    twin.render(&canvas.painter, QPoint(), QRegion(), QWidget::DrawChildren);
    canvas.painter.end();
    const QRectF box(fraction + QPointF(grow.left(), grow.top()) * ratio, QSizeF(label.size()) * ratio);
    return InkOutside(canvas.image, box, bordered ? DeviceLineWidth(ratio * zoom) : 0);
}

// A row's ink outside its row: the list's own delegate draws the row into a box as wide and grown above and
// below (rows are centred in their height).
int RowInkOutside(RowList& list, int row) {
    const QRect rect = list.RowRect(row).translated(-list.viewport()->pos());
    const QSize size(rect.width(), rect.height() + 2 * kRoom);
    const double ratio = list.devicePixelRatioF();
    const QPointF fraction = DeviceFraction(*list.viewport(), rect.topLeft());
    Canvas canvas(size, ratio, fraction);
    DrawListRow(list, row, canvas.painter, size);
    canvas.painter.end();
    const QRectF box(fraction + QPointF(0, kRoom) * ratio, QSizeF(rect.size()) * ratio);
    return InkOutside(canvas.image, box, 0);
}

class TextInkTest : public ProgramTest, public ::testing::WithParamInterface<int> {
  protected:
    // Every control of the window gets its widget (the panels out of view too), then every shown caption and
    // every row of every shown list is checked.
    void CheckWindow(Window& window, const std::string& when) {
        for (Control* control : window.Controls()) binding.WidgetOf(*control);
        Spin(20);
        QWidget* top = binding.WidgetOf(window);
        ASSERT_NE(top, nullptr) << window.Name();
        for (const QLabel* label : top->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(top) || label->text().trimmed().isEmpty()) continue;
            const auto* model = window.FindAs<Label>(label->objectName().toStdString());
            const int ink = CaptionInkOutside(
                *label, model != nullptr && model->Border() == BorderStyle::FixedSingle, binding.Zoom());
            if (ink > 0) Cut(window, label->objectName(), label->text(), ink, when);
        }
        for (RowList* list : top->findChildren<RowList*>()) {
            if (!list->isVisibleTo(top)) continue;
            for (int row = 0; row < list->count(); ++row) {
                const int ink = RowInkOutside(*list, row);
                if (ink > 0) Cut(window, list->objectName(), list->Text(row), ink, when);
            }
        }
    }

    void Cut(const Window& window, const QString& control, const QString& text, int ink,
             const std::string& when) {
        const std::string place =
            window.Name() + "." + control.toStdString() + " \"" + text.toStdString() + "\"";
        if (!reported_.insert(place).second) return;
        ADD_FAILURE() << place << " loses " << ink << " device pixels of ink (" << when << ", zoom "
                      << app.ZoomPercent() << " %)";
    }

    // Clicks a control of the main window and returns the window it opens.
    Window* OpenBy(const char* control, const char* name) {
        QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
        Spin(300);
        return Shown(name);
    }

    std::set<std::string> reported_;
};

TEST_P(TextInkTest, EveryRowAndCaptionOfTheWindowsHoldsItsWholeText) {
    app.SetZoomPercent(GetParam());
    Spin(20);
    auto* sectors = As<RowList>("Combo3");
    auto* scales = As<RowList>("Combo1");
    ASSERT_NE(sectors, nullptr);
    ASSERT_NE(scales, nullptr);
    // Each sector and each of its scales, so that every scale name and every rank name is drawn.
    for (int sector = 0; sector < sectors->count(); ++sector) {
        ClickRow("Combo3", sector);
        for (int scale = 0; scale < scales->count(); ++scale) {
            ClickRow("Combo1", scale);
            CheckWindow(Main(), "sector " + std::to_string(sector) + ", scale " + std::to_string(scale));
        }
    }

    // A teacher at the second level opens the teacher level dialog.
    ClickRow("Combo3", 1);
    ClickRow("Combo2", 1);
    // The dialog and the incentives close as by their close box, the about window by its back button.
    for (const auto& [opener, name] :
         {std::pair{"Command2", "Form5"}, {"Label31", "Form4"}, {"Image4", "Form2"}}) {
        Window* window = OpenBy(opener, name);
        ASSERT_NE(window, nullptr) << name;
        CheckWindow(*window, name);
        if (std::string(name) == "Form2") {
            QTest::mouseClick(WidgetIn(*window, "Image3"), Qt::LeftButton);
        } else {
            window->RequestClose();
        }
        Spin(100);
    }

    Window* form3 = OpenBy("Label30", "Form3");
    ASSERT_NE(form3, nullptr);
    auto* categories = qobject_cast<RowList*>(WidgetIn(*form3, "listR1"));
    ASSERT_NE(categories, nullptr);
    for (int category = 0; category < categories->count(); ++category) {
        QTest::mouseClick(categories, Qt::LeftButton, {}, categories->RowRect(category).center());
        Spin(50);
        CheckWindow(*form3, "category " + std::to_string(category));
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, TextInkTest, ::testing::ValuesIn(kZoomLevels),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "Percent";
                         });

}  // namespace
}  // namespace zanbarud::testing
