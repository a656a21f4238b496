/*
 * Takes a row's style option from the list, adjusts that copy and has the list paint from it.
 */
#include "list_row_drawing.hpp"

#include <QStyleOptionViewItem>

namespace zanbarud::testing {

void DrawListRow(RowList& list, int row, QPainter& painter, QSize size) {
    QStyleOptionViewItem option = list.RowOption(row);
    option.rect = QRect(QPoint(0, 0), size);
    // Only these three bits are cleared; any other state stays as RowOption gave it.
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    list.PaintRow(painter, option);
}

}  // namespace zanbarud::testing
