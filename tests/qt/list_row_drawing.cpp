#include "list_row_drawing.hpp"

#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace zanbarud::testing {

void DrawListRow(QListWidget& list, int row, QPainter& painter, QSize size) {
    // Only a subclass may ask the list for the options it paints its rows with (a protected member).
    struct Options : QListWidget {
        using QListWidget::initViewItemOption;
    };
    void (QListView::*init)(QStyleOptionViewItem*) const = &Options::initViewItemOption;
    QStyleOptionViewItem option;
    (list.*init)(&option);
    option.rect = QRect(QPoint(0, 0), size);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
}

}  // namespace zanbarud::testing
