/*
 * Lays a caption out once, then gives its height and paints it from that same layout. Lay refuses
 * what Draw could not place and passes the constructor an alignment already resolved for the
 * text's direction; the constructor breaks the lines and records their total height and greatest
 * width. A kept caption is reused only while Of matches, and DrawsWholeIn must hold for the box
 * before Draw. Lines are stored at x 0, and Draw shifts each sideways.
 */
#include "qt/qt_wrapped_caption.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace zanbarud {

namespace {

Qt::LayoutDirection DirectionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// The text drawText lays out: a carriage return is a space to it, a line feed a line break.
QString AsDrawn(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        } else if (c == QLatin1Char('\n')) {
            // QTextLayout breaks a line at this separator, not at a line feed. One character
            // replaces one, so the length stays.
            c = QChar::LineSeparator;
        }
    }
    return text;
}

// drawText's rounding of a centred text's offset to the device's pixels under a painter that only scales.
qreal RoundedToDevice(qreal offset, const QPainter& painter) {
    const QTransform& transform = painter.transform();
    // At a scale of 1.5 an offset of 10.3 becomes 15.45, rounds to 15 and returns as 10. The zero
    // test guards the division.
    if (transform.type() > QTransform::TxScale || transform.m11() == 0) return offset;
    return qRound(offset * transform.m11()) / transform.m11();
}

}  // namespace

std::unique_ptr<WrappedCaption> WrappedCaption::Lay(const QString& text, const QFont& font,
                                                    const QPaintDevice& device, int width,
                                                    Qt::Alignment horizontal) {
    if (font.underline() || font.strikeOut() || font.overline()) return nullptr;
    if (text.contains(QLatin1Char('\t')) || text.contains(QChar(0x9c))) return nullptr;
    const Qt::LayoutDirection direction = DirectionOf(text);
    // Left and right swap here for a right-to-left text unless the alignment is absolute, so a
    // plain AlignLeft on such a text becomes right and is refused below.
    const Qt::Alignment visual =
        QStyle::visualAlignment(direction, horizontal & Qt::AlignHorizontal_Mask) & Qt::AlignHorizontal_Mask;
    const bool placedAsDrawn = (visual & (Qt::AlignLeft | Qt::AlignHCenter)) ||
                               ((visual & Qt::AlignRight) && direction == Qt::LeftToRight);
    if (!placedAsDrawn || (visual & Qt::AlignJustify) == Qt::AlignJustify) return nullptr;
    return std::unique_ptr<WrappedCaption>(new WrappedCaption(text, font, device, width, horizontal, visual));
}

WrappedCaption::WrappedCaption(const QString& text, const QFont& font, const QPaintDevice& device, int width,
                               Qt::Alignment horizontal, Qt::Alignment visual)
    : text_(text),
      font_(font),
      width_(width),
      horizontal_(horizontal),
      visual_(visual),
      layout_(AsDrawn(text), font, &device) {
    // As drawText sets its layout up: the text's direction, word wrap, the alignment done by placing the
    // lines, each line a whole pixel below the one above with the face's leading between them.
    QTextOption option;
    option.setTextDirection(DirectionOf(text));
    option.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(option);
    // Keeps the shaped glyphs after endLayout; without it Draw would have to shape the text again.
    layout_.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(std::max(0, width));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent() +
                  (line.leadingIncluded() ? std::max<qreal>(0, line.leading()) : 0);
        widest_ = std::max(widest_, line.naturalTextWidth());
    }
    layout_.endLayout();
    height_ = std::max<qreal>(0, height);
}

int WrappedCaption::Height() const { return static_cast<int>(std::ceil(height_)); }

bool WrappedCaption::Of(const QString& text, const QFont& font, int width, Qt::Alignment horizontal) const {
    return width == width_ &&
           (horizontal & Qt::AlignHorizontal_Mask) == (horizontal_ & Qt::AlignHorizontal_Mask) &&
           text == text_ && font == font_;
}

bool WrappedCaption::DrawsWholeIn(const QRect& box) const {
    return box.width() == width_ && height_ <= box.height();
}

void WrappedCaption::Draw(QPainter& painter, const QRect& box) const {
    const QRectF r(box);
    qreal left = 0;
    if (visual_ & Qt::AlignRight) {
        // Used just for the clip test: a widest line of 120 in a box of 100 starts at -20, so
        // clipping turns on.
        left = r.width() - widest_;
    } else if (visual_ & Qt::AlignHCenter) {
        left = RoundedToDevice((r.width() - widest_) / 2, painter);
    }
    const bool clip = !r.contains(QRectF(r.x() + left, r.y(), widest_, height_));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (visual_ & Qt::AlignRight) {
            x = r.width() - advance;
        } else if (visual_ & Qt::AlignHCenter) {
            x = (r.width() - advance) / 2;
        }
        // The draw call adds the line's own position, so y needs only the box's top.
        line.draw(&painter, QPointF(r.x() + x, r.y()));
    }
    if (clip) painter.restore();
}

}  // namespace zanbarud
