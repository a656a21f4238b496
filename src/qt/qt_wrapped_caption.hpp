#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QPaintDevice;
class QRect;

namespace zanbarud {

// A caption of wrapped lines laid out as a word-wrapping QLabel paints plain text (QPainter::drawText with
// word wrap, in the text's own direction): the label's fit measures its height with it, and the paint draws
// it as it is instead of shaping the text a second time (the clock's two lines, at start and every second).
class WrappedCaption {
  public:
    // Null where drawText would place the lines otherwise than Draw does: a tab, a text of length variants,
    // a face with lines (underlined, struck out), and lines aligned to the right of a right-to-left text,
    // where drawText moves each line by the spaces it ends in.
    static std::unique_ptr<WrappedCaption> Lay(const QString& text, const QFont& font,
                                               const QPaintDevice& device, int width,
                                               Qt::Alignment horizontal);

    // The lines' height, rounded up as QFontMetrics::boundingRect rounds it.
    int Height() const;
    // Whether this is the layout of that text in that face, wrapped to that width and aligned so.
    bool Of(const QString& text, const QFont& font, int width, Qt::Alignment horizontal) const;
    // Whether drawText would draw every line in `box`: as wide as the lines were wrapped to, and tall enough
    // for all of them (drawText leaves out the lines below a box's bottom).
    bool DrawsWholeIn(const QRect& box) const;
    // Draws the lines as drawText(box, the alignment | Qt::AlignTop | Qt::TextWordWrap, text) draws them, in
    // the text's direction, with the painter's pen; only where DrawsWholeIn(box).
    void Draw(QPainter& painter, const QRect& box) const;

  private:
    WrappedCaption(const QString& text, const QFont& font, const QPaintDevice& device, int width,
                   Qt::Alignment horizontal, Qt::Alignment visual);

    QString text_;
    QFont font_;
    int width_;
    Qt::Alignment horizontal_;
    // Left, right or centred on the box, as drawText reads the alignment in the text's direction.
    Qt::Alignment visual_;
    QTextLayout layout_;
    qreal height_ = 0;
    qreal widest_ = 0;
};

}  // namespace zanbarud
