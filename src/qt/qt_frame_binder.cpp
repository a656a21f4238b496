// Frame: an etched border with the caption set into its top edge at the right; without a border neither is
// drawn, as on the old platform.

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_one_line_caption.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class FrameWidget : public Clickable<QWidget> {
  public:
    FrameWidget(ControlBinder& binder, QWidget* parent) : Clickable<QWidget>(binder, parent) {
        setAutoFillBackground(true);
    }

    void SetCaptionColour(const QColor& colour) {
        captionColour_ = colour;
        update();
    }
    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }

    // Where the caption is drawn, in the frame's pixels; empty without a caption or a border.
    QRect CaptionBox() const {
        if (!border_ || caption_.isEmpty()) return {};
        const double zoom = binder_.Zoom();
        const QFontMetrics metrics(font());
        const OneLineCaption* laidOut = LaidOut(layoutDirection());
        const int textWidth = laidOut != nullptr ? laidOut->Width() : metrics.horizontalAdvance(caption_);
        const int pad = ZoomedPixels(4, zoom);
        return {std::max(0, width() - ZoomedPixels(8, zoom) - textWidth - pad), 0, textWidth + pad,
                metrics.height()};
    }

    const QString& Caption() const { return caption_; }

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
        const QRect captionBox = CaptionBox();
        const OneLineCaption* laidOut = LaidOut(painter.layoutDirection());
        painter.fillRect(captionBox, palette().color(QPalette::Window));
        // A disabled frame's caption in the style's grey, as a control's palette keeps it.
        painter.setPen(isEnabled() ? captionColour_
                                   : palette().color(QPalette::Disabled, QPalette::WindowText));
        if (laidOut != nullptr) {
            laidOut->Draw(painter, captionBox, Qt::AlignCenter);
        } else {
            painter.drawText(captionBox, Qt::AlignCenter, caption_);
        }
    }

  private:
    // The caption laid out once for its width and its drawing, in the face and the direction drawText would
    // lay it out in (measuring it and drawing it shaped it twice at every paint); null for a caption drawText
    // treats its own way.
    const OneLineCaption* LaidOut(Qt::LayoutDirection direction) const {
        if (direction == Qt::LayoutDirectionAuto)
            direction = caption_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        if (laidOut_ == nullptr || !laidOut_->Of(caption_, font()) || laidOut_->Direction() != direction)
            laidOut_ = OneLineCaption::Lay(caption_, font(), *this, direction);
        return laidOut_.get();
    }

    QColor captionColour_;
    QString caption_;
    mutable std::unique_ptr<OneLineCaption> laidOut_;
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

    void ApplyColours() override {
        frame_->SetCaptionColour(ForeColour());
        ApplyBackColour();
    }

  private:
    QPointer<FrameWidget> frame_;
};

}  // namespace

ShownCaption FrameCaption(const QWidget& widget) {
    const auto* frame = dynamic_cast<const FrameWidget*>(&widget);
    if (frame == nullptr) return {};
    const QRect box = frame->CaptionBox();
    return box.isEmpty() ? ShownCaption{} : ShownCaption{frame->Caption(), box};
}

std::unique_ptr<ControlBinder> MakeFrameBinder(WindowBinder& owner, Frame& frame) {
    return std::make_unique<FrameBinder>(owner, frame);
}

}  // namespace zanbarud
