#include "qt/qt_one_line_caption.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace zanbarud {

namespace {

bool DrawnAsItIs(const QString& text, const QFont& font) {
    // drawText draws the lines of an underlined face after all the letters.
    if (font.underline() || font.strikeOut() || font.overline()) return false;
    if (text.isEmpty() || text.back().isSpace()) return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar(0x9c) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<OneLineCaption> OneLineCaption::Lay(const QString& text, const QFont& font,
                                                    const QPaintDevice& device) {
    if (!DrawnAsItIs(text, font)) return nullptr;
    return std::unique_ptr<OneLineCaption>(new OneLineCaption(text, font, device));
}

OneLineCaption::OneLineCaption(const QString& text, const QFont& font, const QPaintDevice& device)
    : text_(text),
      font_(font),
      direction_(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight),
      layout_(text, font, &device) {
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
    qreal yoff = 0;
    if (visual & Qt::AlignBottom) {
        yoff = r.height() - height;
    } else if (visual & Qt::AlignVCenter) {
        yoff = (r.height() - height) / 2;
    }
    qreal xoff = 0;
    if (visual & Qt::AlignRight) {
        xoff = r.width() - width;
    } else if (visual & Qt::AlignHCenter) {
        xoff = (r.width() - width) / 2;
    }
    const QRectF bounds(r.x() + xoff, r.y() + yoff, width, height);
    // The line itself is placed by its advance, as drawText places it.
    const qreal advance = line.horizontalAdvance();
    xoff = 0;
    if (visual & Qt::AlignRight) {
        xoff = r.width() - advance;
    } else if (visual & Qt::AlignHCenter) {
        xoff = (r.width() - advance) / 2;
    }
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip) painter.restore();
}

}  // namespace zanbarud
