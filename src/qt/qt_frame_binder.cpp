// Frame: an etched border with the caption set into its top edge at the right; without a border neither is
// drawn, as on the old platform.

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class FrameWidget : public Clickable<QWidget> {
  public:
    FrameWidget(ControlBinder& binder, QWidget* parent) : Clickable<QWidget>(binder, parent) {
        setAutoFillBackground(true);
    }

    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!border_) return;
        QPainter painter(this);
        const double zoom = binder_.Zoom();
        const QFontMetrics metrics(font());
        const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
        PaintEtchedFrame(painter, QRectF(0, top, width(), height() - top), QColor(128, 128, 128), Qt::white,
                         zoom);
        if (caption_.isEmpty()) return;
        const int textWidth = metrics.horizontalAdvance(caption_);
        const int pad = ZoomedPixels(4, zoom);
        const QRect captionBox(std::max(0, width() - ZoomedPixels(8, zoom) - textWidth - pad), 0,
                               textWidth + pad, metrics.height());
        painter.fillRect(captionBox, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionBox, Qt::AlignCenter, caption_);
    }

  private:
    QString caption_;
    bool border_ = true;
};

class FrameBinder : public ControlBinder {
  public:
    FrameBinder(WindowBinder& owner, Frame& frame) : ControlBinder(owner, frame) {}

  protected:
    Frame& Model() const { return ModelAs<Frame>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        frame_ = new FrameWidget(*this, parent);
        return frame_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Text:
                frame_->SetCaption(ToQString(Model().Caption()));
                Owner().Accessibility().TextChanged(*this);
                break;
            case Property::Style:
                frame_->SetBorder(Model().Border() == BorderStyle::FixedSingle);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    QPointer<FrameWidget> frame_;
};

}  // namespace

std::unique_ptr<ControlBinder> MakeFrameBinder(WindowBinder& owner, Frame& frame) {
    return std::make_unique<FrameBinder>(owner, frame);
}

}  // namespace zanbarud
