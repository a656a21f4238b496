// Shape and line: drawn over what lies beneath, never taking the mouse.

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>
#include <algorithm>

#include "qt/qt_binders.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// Solid leaves the switch for the return below, which also catches a value that is none of the
// enumerators.
Qt::PenStyle ToPenStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::Dot:
            return Qt::DotLine;
        case LineStyle::DashDot:
            return Qt::DashDotLine;
        case LineStyle::DashDotDot:
            return Qt::DashDotDotLine;
        case LineStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// What a shape looks like, copied from its control so that painting never reaches back into the model.
struct ShapeLook {
    ShapeForm form = ShapeForm::Rectangle;
    Rgb borderColor;
    int borderWidth = 1;
    LineStyle borderStyle = LineStyle::Solid;
    Rgb fillColor;
    FillStyle fill = FillStyle::Transparent;
    int drawMode = kDrawModeCopyPen;
    double zoom = 1;
};

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetLook(const ShapeLook& look) {
        look_ = look;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A negative width counts as no border, and zero stays zero at any zoom. A positive one
        // never vanishes: 1 at zoom 0.4 rounds to 0 and is raised to 1 pixel.
        const int border = ZoomedPixels(std::max(0, look_.borderWidth), look_.zoom);
        QRectF area = QRectF(rect());
        // The largest centred square: an area of 30 by 20 gives side 20, from x 5 to 25. At 31 by
        // 20 it starts at 5.5, off whole pixels.
        if (look_.form == ShapeForm::Square || look_.form == ShapeForm::Circle) {
            const double side = std::min(area.width(), area.height());
            area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        }
        if (PaintsPlainRectangle(painter, area, border)) return;
        // A pen strokes half its width to each side of the path, so the path moves in by half the
        // border to keep the stroke inside the widget: a border of 4 on a path 2 pixels in covers
        // 0 to 4.
        const double inset = border / 2.0;
        const QRectF outline = area.adjusted(inset, inset, -inset, -inset);
        QPainterPath path;
        if (look_.form == ShapeForm::Oval || look_.form == ShapeForm::Circle) {
            path.addEllipse(outline);
        } else if (look_.form == ShapeForm::RoundedRectangle) {
            const double radius = std::min(outline.width(), outline.height()) / 6;
            path.addRoundedRect(outline, radius, radius);
        } else {
            path.addRect(outline);
        }
        if (look_.fill == FillStyle::Solid) {
            // Works on the bits of each channel: a fill of 0xF0 over 0xFF leaves 0x0F.
            if (look_.drawMode == kDrawModeMergeNotPen) {
                // The old platform's mode 3: what lies beneath, masked by the inverse of the fill colour.
                painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
            }
            painter.fillPath(path, ToQColor(look_.fillColor));
            // Back to normal painting, or the border's colour would be masked into the background
            // too.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // Qt draws a pen of width 0 as a one pixel line, so no border has to mean no stroke at
        // all.
        if (border > 0) {
            QPen pen(ToQColor(look_.borderColor), border, ToPenStyle(look_.borderStyle));
            // Qt's default join is bevelled and would cut off the corners of a rectangle's border.
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
    }

  private:
    // A rectangle on whole pixels with a solid border: the path's fill and its stroke, unantialiased, are the
    // border's band inside the edge and the inside of that band (the icon strip at start-up: stroking its
    // path was 0.1 M instructions). Its colours are opaque, so the band covers whatever the fill left under
    // it.
    bool PaintsPlainRectangle(QPainter& painter, const QRectF& area, int border) {
        // Each refusal comes before anything is painted, so paintEvent can still draw the whole
        // shape by its path. The last test turns away a square that starts on half a pixel.
        if ((look_.form != ShapeForm::Rectangle && look_.form != ShapeForm::Square) ||
            look_.drawMode == kDrawModeMergeNotPen || look_.borderStyle != LineStyle::Solid ||
            painter.deviceTransform().type() > QTransform::TxTranslate || area.toRect() != area) {
            return false;
        }
        const QRect whole = area.toRect();
        // A border thicker than half a side would make the bands overlap and the inside negative:
        // 10 by 6 with border 4 gives a band of 3, so the path draws it.
        const int band = std::min({border, whole.width() / 2, whole.height() / 2});
        if (band != border) return false;
        const QRect inside = whole.adjusted(band, band, -band, -band);
        if (look_.fill == FillStyle::Solid) painter.fillRect(inside, ToQColor(look_.fillColor));
        if (band == 0) return true;
        const QColor colour = ToQColor(look_.borderColor);
        painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), band), colour);
        // QRect's bottom() and right() are the last pixels inside, hence the + 1: at 20 by 10 with
        // border 2, inside.bottom() is 7 and this band fills rows 8 and 9.
        painter.fillRect(QRect(whole.left(), inside.bottom() + 1, whole.width(), band), colour);
        painter.fillRect(QRect(whole.left(), inside.top(), band, inside.height()), colour);
        painter.fillRect(QRect(inside.right() + 1, inside.top(), band, inside.height()), colour);
        return true;
    }

    ShapeLook look_;
};

// Hands a fresh copy of the shape's look, zoom included, to its widget on Property::Shape and
// leaves other properties to ControlBinder. CreateWidget has to come first, as it sets the widget
// that ApplyProperty writes to.
class ShapeBinder : public ControlBinder {
  public:
    ShapeBinder(WindowBinder& owner, Shape& shape) : ControlBinder(owner, shape) {}

  protected:
    QWidget* CreateWidget(QWidget* parent) override {
        shape_ = new ShapeWidget(parent);
        return shape_;
    }

    // Drawn in the shape's border and fill colours, nothing of a palette.
    void ApplyColours() override {}

    void ApplyProperty(Property property) override {
        if (property != Property::Shape) {
            ControlBinder::ApplyProperty(property);
            return;
        }
        const auto& shape = ModelAs<const Shape>();
        // Filled by position, so the order here must follow ShapeLook's fields.
        shape_->SetLook(ShapeLook{shape.Form(), shape.BorderColor(), shape.BorderWidth(), shape.BorderStyle(),
                                  shape.FillColor(), shape.Fill(), shape.DrawMode(), Zoom()});
    }

  private:
    QPointer<ShapeWidget> shape_;
};

class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void Set(QPointF from, QPointF to, QPen pen) {
        from_ = from;
        to_ = to;
        pen_ = pen;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(pen_);
        painter.drawLine(from_, to_);
    }

  private:
    QPointF from_;
    QPointF to_;
    QPen pen_;
};

// Sizes the widget to Area(), and hands it the end points relative to that box together with the
// pen.
class LineBinder : public ControlBinder {
  public:
    LineBinder(WindowBinder& owner, Line& line) : ControlBinder(owner, line) {}

  protected:
    Line& Model() const { return ModelAs<Line>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        line_ = new LineWidget(parent);
        return line_;
    }

    // Drawn in the line's border colour, nothing of a palette.
    void ApplyColours() override {}

    void ApplyProperty(Property property) override {
        // Box, end points and pen are set together in ApplyGeometry, since a wider pen also needs
        // a larger box.
        if (property == Property::Shape || property == Property::Geometry ||
            property == Property::ForeColor) {
            ApplyGeometry();
            return;
        }
        ControlBinder::ApplyProperty(property);
    }

    void ApplyGeometry() override {
        const Line& line = Model();
        const QRect area = Area();
        line_->setGeometry(area);
        const double zoom = Zoom();
        // Area() rounds the same coordinates with the same Pixels call, so the pen's width is left
        // as the exact margin. From x 300 to 1500 twips at zoom 1 with a 1 pixel pen, the box
        // starts at 19 and the line runs from 1 to 81.
        const QPointF from(Pixels(line.X1(), zoom) - area.left(), Pixels(line.Y1(), zoom) - area.top());
        const QPointF to(Pixels(line.X2(), zoom) - area.left(), Pixels(line.Y2(), zoom) - area.top());
        line_->Set(from, to, QPen(ToQColor(line.BorderColor()), PenWidth(), ToPenStyle(line.BorderStyle())));
    }

  public:
    // The bounding box of the end points and the pen's width around it.
    QRect Area() const override {
        const Line& line = Model();
        const int width = PenWidth();
        const double zoom = Zoom();
        // Ordering the ends keeps the size positive whichever way the line runs. The extra 1 on
        // the far side counts the end pixel itself: a horizontal line at y 20 with a 1 pixel pen
        // gets rows 19 to 21.
        const int left = Pixels(std::min(line.X1(), line.X2()), zoom) - width;
        const int top = Pixels(std::min(line.Y1(), line.Y2()), zoom) - width;
        const int right = Pixels(std::max(line.X1(), line.X2()), zoom) + width + 1;
        const int bottom = Pixels(std::max(line.Y1(), line.Y2()), zoom) + width + 1;
        return QRect(left, top, right - left, bottom - top);
    }

  private:
    // Unlike a shape's border, a line of width 0 or less is still drawn, as 1 before zooming.
    int PenWidth() const { return ZoomedPixels(std::max(1, Model().BorderWidth()), Zoom()); }

    QPointer<LineWidget> line_;
};

}  // namespace

std::unique_ptr<ControlBinder> MakeShapeBinder(WindowBinder& owner, Shape& shape) {
    return std::make_unique<ShapeBinder>(owner, shape);
}

std::unique_ptr<ControlBinder> MakeLineBinder(WindowBinder& owner, Line& line) {
    return std::make_unique<LineBinder>(owner, line);
}

}  // namespace zanbarud
