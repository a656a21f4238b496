#include "qt/qt_text_measure.hpp"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/label_layout.hpp"
#include "platform/text_faces.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

QMargins LabelTextMargins(bool wrapped, bool bordered, double zoom) {
    const auto px = [zoom](int pixels) { return ZoomedPixels(pixels, zoom); };
    const int border = bordered ? px(1) : 0;
    const TextMargins text = LabelTextMarginsFor(wrapped);
    return QMargins(px(text.left), px(text.top), px(text.right), px(text.bottom)) +
           QMargins(border, border, border, border);
}

int DescentBeyondLines(const QFont& font) {
    return std::max(0, FaceHeight(font) - QFontMetrics(font).height());
}

double QtTextMeasure::FaceTextHeight(std::string_view text, const Font& font, FontRole role,
                                     double width) const {
    const QMargins margins = LabelTextMargins(true, true, 1);
    // The label may come out a pixel narrower than its width in twips once its edges are rounded.
    const int room =
        std::max(1, static_cast<int>(std::floor(width / 15.0)) - margins.left() - margins.right());
    const QFont face = ToQFont(font, role, 1);
    const QFontMetrics metrics(face);
    const QRect box = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignRight,
                                           ToDisplayText(text));
    const int height = std::max(box.height(), metrics.height()) + DescentBeyondLines(face);
    return (height + margins.top() + margins.bottom()) * 15.0;
}

}  // namespace zanbarud
