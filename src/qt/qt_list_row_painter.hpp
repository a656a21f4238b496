#pragma once

#include <QStringList>
#include <QStyleOptionViewItem>

#include "qt/qt_binders.hpp"

class QPainter;

namespace zanbarud {

// Rows as high as the face with a pixel to spare, and never lower than the old platform's 195 twips: the
// dots and tails below the line (ي, ق) reach to the face's descent, which a row of 195 twips cuts. The
// windows lay their lists out for rows of this height (kListRowTwips).
//
// A row is drawn as the style draws a row of plain text, with its text laid out once: the style lays it out
// three times (to place it, to elide it and to draw it), which made the lists the costliest part of the main
// window's first paint, and the list that has the focus at start rings its current row: the style laid that
// row out a fourth time to fit the ring to its text, which it draws round the whole row where the selection
// takes the whole row. A ring fitted to the text and a text too wide for its row are left to the style.
class ListRowPainter {
  public:
    explicit ListRowPainter(const ControlBinder& binder) : binder_(binder) {}

    int Height() const;
    // `rows` are all the list's rows (an amount column is as wide as the widest amount).
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QStringList& rows) const;

  private:
    // A row at a zoom: zoomed, the row of 100 % grown with the zoom, so that a list shows as many rows as
    // it was laid out for; the zoomed face's whole height may round a pixel higher.
    int RowHeight(double zoom) const;
    // A row of a label and an amount in a list that shows its amounts as a column: the label from the row's
    // start, the amount at its far end in a column as wide as the list's widest amount, its last digit at
    // the column's right edge. False for any other row, which is drawn as a whole.
    bool PaintAmountRow(QPainter* painter, const QStyleOptionViewItem& option, const QStringList& rows) const;

    const ControlBinder& binder_;
};

}  // namespace zanbarud
