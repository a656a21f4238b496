/*
 * Shows a scrolling list of one-line texts with a current row and a chosen row, drawing the rows
 * itself. Every row's place follows from top_ and one cached row height, so scrolling changes top_
 * and repaints. Mouse, keys and typed search find a row number and pass it to SetCurrent or
 * SetSelected, which repaint the rows involved and tell a screen reader. Once a scroll bar exists,
 * SetTopRow sets the bar's value and top_ follows through TopMoved; before that TopMoved is called
 * directly. A change to the rows, the size or the font has to end in Layout, which keeps the bar's
 * range and top_ in step.
 */
#include "qt/qt_row_list.hpp"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <climits>

#include "qt/qt_row_list_access.hpp"

namespace zanbarud {

// The rows' own widget, inside the frame: the mouse goes through it to the list.
class RowListViewport : public QWidget {
  public:
    explicit RowListViewport(RowList& list) : QWidget(&list), list_(list) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setBackgroundRole(QPalette::Base);
        // PaintRows draws nothing below the last row, so the space left there shows this fill.
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        list_.PaintRows(painter, event->rect());
    }

  private:
    RowList& list_;
};

RowList::RowList(QWidget* parent) : QFrame(parent) {
    // Done before anything can ask for this list's accessible interface, so that the query finds
    // the row-aware one.
    InstallRowListAccess();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport_ = new RowListViewport(*this);
}

RowList::~RowList() = default;

void RowList::SetRows(QStringList rows) {
    rows_ = std::move(rows);
    // Reset directly, not through SetCurrent: the old numbers mean nothing for the new rows, and
    // the whole viewport is repainted anyway. A press still waiting for its timer finds current_
    // at -1 and scrolls nothing.
    current_ = -1;
    selected_ = -1;
    currentSet_ = false;
    // The row at the top stays where it was, as far as the new rows reach.
    Layout();
    viewport_->update();
}

void RowList::AddRow(const QString& text) {
    rows_.push_back(text);
    Layout();
    UpdateRow(count() - 1);
}

// An out-of-range row clears both the choice and the current row. Clearing a row that was current
// also sets currentSet_, so a later focus by the keyboard does not jump to the first row.
void RowList::SetCurrentRow(int row) {
    if (row < 0 || row >= count()) {
        SetSelected(-1);
        SetCurrent(-1, false);
        return;
    }
    SetCurrent(row, true);
}

void RowList::SelectRow(int row) {
    SetSelected(row >= 0 && row < count() ? row : -1);
    if (selected_ >= 0) ScrollToRow(selected_);
}

void RowList::MoveCurrentRow(int row) { SetCurrent(row >= 0 && row < count() ? row : -1, false); }

void RowList::SetCurrent(int row, bool choose) {
    // Comes before the early return, so that clicking or searching to the row that is already
    // current still chooses it after MoveCurrentRow had moved there without choosing.
    if (choose) SetSelected(row);
    if (row == current_) return;
    const int previous = current_;
    current_ = row;
    currentSet_ = true;
    UpdateRow(previous);
    UpdateRow(current_);
    if (current_ < 0) return;
    // Told only while the list has the focus; otherwise a reader would be drawn away from the
    // widget in use. The child number leads the reader to the item for that row.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current_);
        QAccessible::updateAccessibility(&event);
    }
    if (!autoScroll_) return;
    // A hidden list may not have its final size yet, so showEvent does the scrolling instead.
    if (isVisible()) {
        ScrollToRow(current_);
    } else {
        scrollOnShow_ = true;
    }
}

void RowList::SetSelected(int row) {
    if (row == selected_) return;
    const int previous = selected_;
    selected_ = row;
    UpdateRow(previous);
    UpdateRow(selected_);
    if (selected_ >= 0 && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::SelectionAdd);
        event.setChild(selected_);
        QAccessible::updateAccessibility(&event);
    }
}

// Takes -1 and other out-of-range rows quietly, which lets callers pass a previous row without
// checking it. RowRect is in the list's coordinates, hence the shift back into the viewport's.
void RowList::UpdateRow(int row) {
    if (row < 0 || row >= count()) return;
    const QRect area = RowRect(row).translated(-viewport_->pos());
    if (area.intersects(viewport_->rect())) viewport_->update(area);
}

int RowList::RowHeight() const {
    // 0 means not measured yet; changeEvent puts it back to 0. At least 1, because the height is
    // used as a divisor throughout.
    if (rowHeight_ <= 0) rowHeight_ = std::max(1, ComputeRowHeight());
    return rowHeight_;
}

int RowList::ComputeRowHeight() const { return fontMetrics().height() + 1; }

int RowList::RowsPerPage() const { return viewport_->height() / RowHeight(); }

// Measures contentsRect rather than the viewport, since Layout calls this before it has placed the
// viewport. Ten rows of 20 pixels in a height of 105 give 10 - 5 = 5, so rows 5 to 9 are shown at
// the end.
int RowList::LastTopRow() const {
    // Scrolling by rows: the bar ends where the last rows that fill the list wholly are shown.
    if (count() * RowHeight() <= contentsRect().height()) return 0;
    return count() - contentsRect().height() / RowHeight();
}

QRect RowList::RowRect(int row) const {
    const int height = RowHeight();
    return QRect(0, (row - top_) * height, viewport_->width(), height).translated(viewport_->pos());
}

int RowList::RowAt(const QPoint& point) const {
    // Over the frame or the bar is over no row; beyond the list, a row out of view is met as where it would
    // be (as an item view finds its items).
    if (rect().contains(point) && !viewport_->geometry().contains(point)) return -1;
    const int y = point.y() - viewport_->y();
    // With top_ at 3 and rows of 20 pixels, y = 45 gives 3 + 2 = row 5.
    const int row = top_ + y / RowHeight();
    return row >= 0 && row < count() ? row : -1;
}

void RowList::SetTopRow(int row) {
    // LastTopRow is never below 0, as clamp needs: it subtracts only when the rows are taller than
    // the list.
    row = std::clamp(row, 0, LastTopRow());
    if (row == top_) return;
    if (bar_ != nullptr) {
        bar_->setValue(row);  // the bar tells the list (TopMoved)
    } else {
        TopMoved(row);
    }
}

void RowList::TopMoved(int row) {
    if (row == top_) return;
    // Set before TopRowChanged is called, so an override that asks TopRow or RowRect gets the new
    // position.
    top_ = row;
    viewport_->update();
    TopRowChanged(row);
}

void RowList::ScrollToRow(int row) {
    if (row < 0 || row >= count()) return;
    const int height = RowHeight();
    const int y = (row - top_) * height;
    if (y >= 0 && y + height <= viewport_->height()) return;
    // Above: the row goes to the top; below: to the bottom, with as many rows above it as fit wholly.
    SetTopRow(y < 0 ? row : std::max(0, row + 1 - std::max(1, RowsPerPage())));
}

void RowList::Layout() {
    const QRect controls = contentsRect();
    const int last = LastTopRow();
    // Once made, the bar is kept and only hidden when the rows fit again, so bar_ being set does
    // not mean that the list overflows now.
    if (last > 0 && bar_ == nullptr) {
        bar_ = new QScrollBar(Qt::Vertical, this);
        bar_->setRange(0, 0);
        QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { TopMoved(value); });
    }
    QRect rows = controls;
    if (bar_ != nullptr) {
        // Shrinking the range also clamps the bar's value, and the signal brings top_ along
        // through TopMoved: with top_ at 8 and last at 5, top_ is 5 after this line.
        bar_->setRange(0, last);
        bar_->setSingleStep(1);
        bar_->setPageStep(last > 0 ? controls.height() / RowHeight() : count());
        if (last > 0) {
            const int width = bar_->sizeHint().width();
            // QRect's right edge is inclusive. With the right edge at 99 and a bar 15 wide, the
            // rows end at 84 and the bar covers 85 to 99, with no gap or overlap. Both are laid
            // out left to right and then mirrored by visualRect, which puts the bar on the left in
            // a right-to-left layout.
            rows.setRight(controls.right() - width);
            const QRect place(QPoint(controls.right() - width + 1, controls.top()), controls.bottomRight());
            bar_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
        }
        bar_->setVisible(last > 0);
    }
    viewport_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), rows));
    if (top_ > last) SetTopRow(last);
}

QStyleOptionViewItem RowList::RowOption(int row) const {
    // As a list view gives its delegate each row.
    QStyleOptionViewItem option;
    option.initFrom(this);
    // initFrom describes the whole list; left in, these flags would mark each row as hovered or
    // focused. The focus flag is given back below to the current row alone.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) option.state &= ~QStyle::State_Active;
    option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    // The painter works on the viewport, so the row's place is turned from the list's coordinates
    // into the viewport's.
    option.rect = RowRect(row).translated(-viewport_->pos());
    if (row == selected_) option.state |= QStyle::State_Selected;
    if (isEnabled()) option.palette.setCurrentColorGroup(QPalette::Normal);
    if (hasFocus() && row == current_) option.state |= QStyle::State_HasFocus;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = Text(row);
    return option;
}

void RowList::PaintRow(QPainter& painter, const QStyleOptionViewItem& option) const {
    style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
}

// Draws just the rows that meet the exposed area, so a single UpdateRow need not redraw the list.
// With top_ at 4, rows of 20 pixels and an area from y = 30 to 69, these are rows 5 to 7.
void RowList::PaintRows(QPainter& painter, const QRect& area) const {
    const int height = RowHeight();
    const int first = top_ + std::max(0, area.top()) / height;
    const int last = std::min(count() - 1, top_ + area.bottom() / height);
    for (int row = first; row <= last; ++row) PaintRow(painter, RowOption(row));
}

void RowList::mousePressEvent(QMouseEvent* event) {
    pressScroll_.stop();
    const int row = RowAt(event->position().toPoint());
    if (row < 0) return;
    // A row partly out of view is brought into view only once a double click can no longer follow.
    autoScroll_ = false;
    SetCurrent(row, true);
    autoScroll_ = true;
    pressed_ = row;
    pressScroll_.start(QApplication::doubleClickInterval() + 100, this);
}

void RowList::timerEvent(QTimerEvent* event) {
    if (event->timerId() != pressScroll_.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped, so this makes it fire once per press.
    pressScroll_.stop();
    // If the current row has moved on since the press, scrolling back to the pressed one would
    // lose the user's place.
    if (pressed_ >= 0 && pressed_ == current_) ScrollToRow(pressed_);
}

int RowList::MovedRow(int key) const {
    if (count() == 0) return -1;
    // With no current row, each navigation key lands on the first row, End included.
    if (current_ < 0) return 0;
    const int height = RowHeight();
    const int bottom = count() * height;
    // The row the key lands on: the nearest to the current one of those meeting the rows' band [top, end]
    // (in the rows' coordinates), moved by a row at a time until one other than the current is met.
    int top = current_ * height;
    int step = 0;
    switch (key) {
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return count() - 1;
        case Qt::Key_Up:
            step = -height;
            break;
        case Qt::Key_Down:
            step = height;
            break;
        case Qt::Key_PageUp:
            // A page less a row.
            top = std::max(top - viewport_->height() + 2 * height, height);
            step = -height;
            break;
        case Qt::Key_PageDown:
            top += viewport_->height() - 2 * height;
            // Keeps a page near the end from overshooting. With 50 rows of 20 pixels and row 48
            // current, top would be 1020; it becomes 961, and the first step to 981 meets row 49.
            if (top + height - 1 > bottom - height) top = bottom - 2 * height + 1;
            step = height;
            break;
        default:
            return current_;
    }
    const int centre = current_ * height + height / 2;
    // More than one pass is needed when a page is hardly taller than a row: the first band may
    // hold only the current row, which is skipped. Each pass moves the band by a row, so the loop
    // ends at a match or past either end of the rows, where the current row stays.
    for (;;) {
        top += step;
        int end = top + height - 1;
        if (step < 0) {
            if (end <= 0) return current_;
            top = std::max(top, 0);
        } else {
            if (top >= bottom) return current_;
            end = std::min(end, bottom);
        }
        int nearest = -1;
        int shortest = INT_MAX;
        const int from = std::max(0, top / height);
        const int to = std::min(count() - 1, end / height);
        for (int row = from; row <= to; ++row) {
            if (row == current_) continue;
            const int distance = std::abs(row * height + height / 2 - centre);
            if (distance < shortest) {
                shortest = distance;
                nearest = row;
            }
        }
        if (nearest >= 0) return nearest;
    }
}

void RowList::keyPressEvent(QKeyEvent* event) {
    // A key may move the current row, so a scroll still pending from a press is dropped.
    pressScroll_.stop();
    if (event->matches(QKeySequence::Copy) && current_ >= 0) {
        QGuiApplication::clipboard()->setText(Text(current_));
    }
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const int row = MovedRow(event->key());
            if (row >= 0 && row != current_) {
                SetCurrent(row, true);
                event->accept();
            } else {
                // A key that moves nothing, such as Up on the first row or Left and Right with a
                // current row, is left to the parent widget.
                event->ignore();
            }
            return;
        }
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_F2:
            // Ignored so that the parent gets them, for instance a dialog that closes on Escape or
            // accepts on Enter.
            event->ignore();
            return;
        case Qt::Key_Space:
        case Qt::Key_Select:
            // Chooses a row that became current without being chosen. Space returns here in any
            // case, so pressing it never adds to the typed search.
            if (current_ >= 0) SetSelected(current_);
            return;
        default:
            break;
    }
    if (event->matches(QKeySequence::SelectAll)) return;  // one row at a time: nothing more to choose
    // Shift is left out on purpose of the test, so capitals still search.
    const bool modified =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!event->text().isEmpty() && !modified) {
        KeyboardSearch(event->text());
        event->accept();
    } else {
        event->ignore();
    }
}

// Finds the next row starting with the typed letters, wrapping round at the end. With rows Ada,
// Adam and Bea and Ada current, "a" starts after the current row and goes to Adam; a quick "d"
// makes "ad", which starts at the current row itself and so stays on Adam. Without a match nothing
// moves.
void RowList::KeyboardSearch(const QString& text) {
    if (count() == 0) return;
    int start = current_ >= 0 ? current_ : 0;
    bool skip = false;
    const bool timed = typedAt_.isValid();
    // restart returns the time since the last key and begins anew, so the interval is measured
    // between keys, not from the first one.
    const qint64 elapsed = timed ? typedAt_.restart() : 0;
    if (!timed) typedAt_.start();
    if (text.isEmpty() || !timed || elapsed > QApplication::keyboardInputInterval()) {
        typed_ = text;
        skip = current_ >= 0;
    } else {
        typed_ += text;
    }
    // The same letter again goes on to the next row starting with it.
    const bool sameKey = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    if (sameKey) skip = true;
    if (skip) start = start < count() - 1 ? start + 1 : 0;
    const QString sought = sameKey ? typed_.right(1) : typed_;
    // Goes through every row once and reaches the starting point's predecessor last, so a sole
    // match on the current row is still found and chosen.
    for (int i = 0; i < count(); ++i) {
        const int row = (start + i) % count();
        if (rows_.at(row).startsWith(sought, Qt::CaseInsensitive)) {
            SetCurrent(row, true);
            return;
        }
    }
}

void RowList::wheelEvent(QWheelEvent* event) {
    // The bar scrolls as far as it goes and leaves the rest to the list's container.
    if (bar_ != nullptr && std::abs(event->angleDelta().y()) > std::abs(event->angleDelta().x())) {
        QCoreApplication::sendEvent(bar_, event);
    } else {
        event->ignore();
    }
}

void RowList::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // Reached by the keyboard with no row current yet: the first row becomes current.
    if (!currentSet_ && current_ < 0 && count() > 0 && event->reason() != Qt::MouseFocusReason) {
        // Gaining the focus makes the first row current without choosing it and without scrolling
        // the list away from where it was.
        autoScroll_ = false;
        SetCurrent(0, false);
        autoScroll_ = true;
    }
    // The whole viewport, as the focus changes the active state of every row and not just the ring
    // on the current one.
    viewport_->update();
}

void RowList::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    viewport_->update();
}

void RowList::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Layout();
}

void RowList::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Has to be cleared before Layout, which would otherwise place the bar and count the
            // rows by the old height.
            rowHeight_ = 0;
            Layout();
            viewport_->update();
            break;
        case QEvent::LayoutDirectionChange:
            Layout();
            break;
        default:
            break;
    }
}

void RowList::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (scrollOnShow_) {
        scrollOnShow_ = false;
        // Uses the row that is current now, which may differ from the one that set the flag; if
        // there is none, ScrollToRow does nothing.
        ScrollToRow(current_);
    }
}

bool RowList::event(QEvent* event) {
    // A right click on the frame or the bar is not one on the rows.
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        // A menu asked for by the keyboard passes wherever its position falls, since it does not
        // point at anything.
        if (menu->reason() != QContextMenuEvent::Keyboard && !viewport_->geometry().contains(menu->pos())) {
            event->ignore();
            return false;
        }
    }
    return QFrame::event(event);
}

}  // namespace zanbarud
