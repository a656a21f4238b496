#pragma once

#include <QPainter>
#include <QSize>

#include "qt/qt_row_list.hpp"

namespace zanbarud::testing {

// Draws a row of a list as the list's own delegate draws it, neither selected, focused nor under the mouse,
// into a box of `size` at the painter's origin: the row's own size, or one grown to catch what the row cuts.
void DrawListRow(RowList& list, int row, QPainter& painter, QSize size);

}  // namespace zanbarud::testing
