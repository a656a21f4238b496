#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QPaintDevice;
class QRect;

namespace zanbarud {

// A caption of one line laid out as QLabel paints plain text (QPainter::drawText in the text's own
// direction): the label's fit measures its width with it, and the paint draws it as it is instead of shaping
// the text a second time. Shaping the Arabic captions is most of what a first paint costs.
class OneLineCaption {
  public:
    // Null for a text drawText treats in ways of its own: line breaks, tabs, spaces at its end in a direction
    // not its own, the empty text, and a face with lines (underlined, struck out).
    static std::unique_ptr<OneLineCaption> Lay(const QString& text, const QFont& font,
                                               const QPaintDevice& device);
    // The same in a direction given, as drawText lays a text out in its painter's direction when that is
    // set (a push button's caption goes in the button's direction).
    static std::unique_ptr<OneLineCaption> Lay(const QString& text, const QFont& font,
                                               const QPaintDevice& device, Qt::LayoutDirection direction);

    // The advance of the whole text, rounded as QFontMetrics::horizontalAdvance rounds it.
    int Width() const;
    // Whether this is the layout of that text in that face.
    bool Of(const QString& text, const QFont& font) const { return text == text_ && font == font_; }
    Qt::LayoutDirection Direction() const { return direction_; }
    // Draws the text as QPainter::drawText(box, alignment | the text's direction, text) draws it, with the
    // painter's pen.
    void Draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const;
    // Draws the text where QLabel puts the text document it draws a focusable label's text through: the
    // document's one line centred in whole pixels, never above the box's top.
    void DrawAsDocument(QPainter& painter, const QRect& box, Qt::Alignment alignment) const;

  private:
    OneLineCaption(const QString& text, const QFont& font, const QPaintDevice& device,
                   Qt::LayoutDirection direction);

    QString text_;
    QFont font_;
    Qt::LayoutDirection direction_;
    QTextLayout layout_;
};

}  // namespace zanbarud
