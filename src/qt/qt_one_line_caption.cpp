#include "qt/qt_one_line_caption.hpp"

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

bool DrawnAsItIs(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    // drawText draws the lines of an underlined face after all the letters.
    if (font.underline() || font.strikeOut() || font.overline()) return false;
    if (text.isEmpty()) return false;
    // Spaces at the end of a text laid out in its own direction are part of the line that drawText aligns;
    // in the other direction they stand at its other end.
    const Qt::LayoutDirection own = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (text.back().isSpace() && direction != own) return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar(0x9c) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

// Where a line `extent` long starts in `room` under the alignment, on one axis (the flags of its end and of
// its centre).
qreal Offset(Qt::Alignment visual, Qt::Alignment end, Qt::Alignment centre, qreal room, qreal extent) {
    if (visual & end) return room - extent;
    if (visual & centre) return (room - extent) / 2;
    return 0;
}

}  // namespace

std::unique_ptr<OneLineCaption> OneLineCaption::Lay(const QString& text, const QFont& font,
                                                    const QPaintDevice& device) {
    return Lay(text, font, device, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

std::unique_ptr<OneLineCaption> OneLineCaption::Lay(const QString& text, const QFont& font,
                                                    const QPaintDevice& device,
                                                    Qt::LayoutDirection direction) {
    if (!DrawnAsItIs(text, font, direction)) return nullptr;
    return std::unique_ptr<OneLineCaption>(new OneLineCaption(text, font, device, direction));
}

OneLineCaption::OneLineCaption(const QString& text, const QFont& font, const QPaintDevice& device,
                               Qt::LayoutDirection direction)
    : text_(text), font_(font), direction_(direction), layout_(text, font, &device) {
    // As drawText sets its layout up: the direction given, the alignment done by placing the line, and a line
    // too long to wrap.
    QTextOption option;
    option.setTextDirection(direction_);
    option.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();
}

int OneLineCaption::Width() const {
    return static_cast<int>(std::lround(layout_.lineAt(0).horizontalAdvance()));
}

void OneLineCaption::Draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const {
    if (box.isEmpty()) return;
    const QTextLine line = layout_.lineAt(0);
    const Qt::Alignment visual = QStyle::visualAlignment(direction_, alignment);
    const QRectF r(box);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.ascent() + line.descent();
    const qreal yoff = Offset(visual, Qt::AlignBottom, Qt::AlignVCenter, r.height(), height);
    const QRectF bounds(r.x() + Offset(visual, Qt::AlignRight, Qt::AlignHCenter, r.width(), width),
                        r.y() + yoff, width, height);
    // The line itself is placed by its advance, as drawText places it.
    const qreal xoff = Offset(visual, Qt::AlignRight, Qt::AlignHCenter, r.width(), line.horizontalAdvance());
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip) painter.restore();
}

void OneLineCaption::DrawAsDocument(QPainter& painter, const QRect& box, Qt::Alignment alignment) const {
    if (box.isEmpty()) return;
    const QTextLine line = layout_.lineAt(0);
    const Qt::Alignment visual = QStyle::visualAlignment(direction_, alignment);
    // The document is one line high, in whole pixels; QLabel moves it down to centre it, never up, and
    // draws it from the whole pixel above.
    const qreal height = std::ceil(line.ascent() + line.descent() + line.leading());
    const qreal yoff = std::floor(
        std::max<qreal>(Offset(visual, Qt::AlignBottom, Qt::AlignVCenter, box.height(), height), 0));
    const qreal xoff =
        Offset(visual, Qt::AlignRight, Qt::AlignHCenter, box.width(), line.horizontalAdvance());
    painter.save();
    painter.translate(QPointF(box.x(), box.y() + yoff));
    painter.setClipRect(QRectF(0, 0, box.width(), box.height()), Qt::IntersectClip);
    line.draw(&painter, QPointF(xoff, 0));
    painter.restore();
}

}  // namespace zanbarud
