#include "qt/qt_text_measure.hpp"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/label_layout.hpp"
#include "platform/utf8.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

bool IsLongText(std::string_view text) {
    if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos) return true;
    return CountCharacters(text) > 40;
}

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

double QtTextMeasure::WrappedTextHeight(std::string_view text, const Font& font, double width) const {
    const QMargins margins = LabelTextMargins(true, true, 1);
    // The label may come out a pixel narrower than its width in twips once its edges are rounded.
    const int room =
        std::max(1, static_cast<int>(std::floor(width / 15.0)) - margins.left() - margins.right());
    const QString shown = ToDisplayText(text);
    const auto linesHeight = [&](FontRole role) {
        const QFont face = ToQFont(font, role, 1);
        const QFontMetrics metrics(face);
        const QRect box =
            metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignRight, shown);
        return std::max(box.height(), metrics.height()) + DescentBeyondLines(face);
    };
    // The label shows a long text in the reading face where that fits, else in the control face: the lesser
    // height serves either way.
    int height = linesHeight(FontRole::Control);
    if (IsLongText(text)) height = std::min(height, linesHeight(FontRole::LongText));
    return (height + margins.top() + margins.bottom()) * 15.0;
}

}  // namespace zanbarud
