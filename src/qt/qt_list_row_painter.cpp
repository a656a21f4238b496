#include "qt/qt_list_row_painter.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/amount_rows.hpp"
#include "platform/controls.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// The row's background as the style draws it (its selection too), clipped to the row, and the pen of its
// text; the painter is saved by the caller.
void PaintRowBackground(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style) {
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setPen(option.palette.color(
        group, (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
}

// The ring the style draws round a focused row's text, here the whole row, inside the row's clip.
void PaintFocusRing(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style) {
    QStyleOptionFocusRect ring;
    ring.QStyleOption::operator=(option);
    ring.rect = option.rect;
    ring.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    ring.backgroundColor = option.palette.color(
        group, (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, painter, option.widget);
}

// As the style draws a row of an item view.
void PaintStyledRow(QPainter* painter, const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
}

}  // namespace

int ListRowPainter::Height() const {
    const double zoom = binder_.Zoom();
    return std::max(static_cast<int>(std::lround(RowHeight(1) * zoom)), RowHeight(zoom));
}

int ListRowPainter::RowHeight(double zoom) const {
    const QFont font =
        binder_.Alive() ? ToQFont(binder_.GetControl()->GetFont(), FontRole::Control, zoom) : QFont();
    return std::max(Pixels(195, zoom), FaceHeight(font) + 1);
}

void ListRowPainter::Paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QStringList& rows) const {
    if (PaintAmountRow(painter, option, rows)) return;
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The style rings a focused row's text, which takes the whole row where the selection does.
    const bool focused = option.state & QStyle::State_HasFocus;
    if ((focused && !option.showDecorationSelected) || option.features != QStyleOptionViewItem::HasDisplay ||
        !option.icon.isNull()) {
        PaintStyledRow(painter, option);
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true);
    qreal height = 0;
    qreal widthUsed = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        widthUsed = std::max(widthUsed, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widthUsed > textRect.width()) {
        PaintStyledRow(painter, option);
        return;
    }

    painter->save();
    PaintRowBackground(painter, option, style);
    const QRect box =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment & Qt::AlignVertical_Mask,
                            QSizeF(widthUsed, height).toSize(), textRect);
    layout.draw(painter, QPointF(textRect.x(), box.top()));
    if (focused) PaintFocusRing(painter, option, style);
    painter->restore();
}

bool ListRowPainter::PaintAmountRow(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QStringList& rows) const {
    if (!binder_.Alive() || !static_cast<const ListBox&>(*binder_.GetControl()).AmountColumn()) return false;
    const std::string text = ToUtf8(option.text);
    const std::optional<AmountRow> row = SplitAmountRow(text);
    if (!row) return false;
    const QFontMetrics metrics(option.font);
    int column = 0;
    for (const QString& text : rows) {
        const std::string other = ToUtf8(text);
        if (const std::optional<AmountRow> split = SplitAmountRow(other))
            column = std::max(column, metrics.horizontalAdvance(ToQString(split->amount)));
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const int gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    const QRect amountBox =
        rightToLeft ? QRect(textRect.left(), textRect.top(), column, textRect.height())
                    : QRect(textRect.right() - column + 1, textRect.top(), column, textRect.height());
    const QRect labelBox =
        rightToLeft ? textRect.adjusted(column + gap, 0, 0, 0) : textRect.adjusted(0, 0, -(column + gap), 0);

    painter->save();
    PaintRowBackground(painter, option, style);
    painter->setFont(option.font);
    painter->setLayoutDirection(option.direction);
    const Qt::Alignment start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter->drawText(labelBox, Qt::AlignVCenter | Qt::AlignAbsolute | start,
                      metrics.elidedText(ToQString(row->label), Qt::ElideRight, labelBox.width()));
    painter->drawText(amountBox, Qt::AlignVCenter | Qt::AlignAbsolute | Qt::AlignRight,
                      ToQString(row->amount));
    painter->restore();
    return true;
}

}  // namespace zanbarud
