#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFrame>
#include <QStringList>
#include <QStyleOptionViewItem>

class QScrollBar;

namespace zanbarud {

// A list of one-line rows, one of them chosen, which draws its rows itself: the lists' rows are plain texts,
// and QListWidget's item model, selection model and item view cost more to make than anything else on the
// main window (most of it Qt's string-based connections) and laid their rows out again on every selection.
// It looks and behaves as a single-selection QListWidget scrolling by rows: the same frame and rows as the
// style draws them, a current row that has the focus ring while the list has the focus, a click choosing the
// row under it, the arrows, Home, End, Page Up and Page Down moving the current row, typing a row's first
// letters going to it, Ctrl+C copying the current row, and the wheel scrolling. The scroll bar is made once
// the rows overflow the list. A screen reader reads it as a list with an item per row (qt_row_list_access).
class RowList : public QFrame {
    Q_OBJECT

  public:
    explicit RowList(QWidget* parent);
    ~RowList() override;

    int count() const { return static_cast<int>(rows_.size()); }
    QString Text(int row) const { return row >= 0 && row < count() ? rows_.at(row) : QString(); }
    const QStringList& Rows() const { return rows_; }
    // The rows replaced, none chosen; the list stays scrolled as far as the new rows reach.
    void SetRows(QStringList rows);
    void AddRow(const QString& text);

    // The row that has the focus ring while the list has the focus, and the chosen row; -1 for none.
    int CurrentRow() const { return current_; }
    int SelectedRow() const { return selected_; }
    // The row made current and chosen, and brought into view.
    void SetCurrentRow(int row);
    // The row chosen and brought into view, the current row left where it is.
    void SelectRow(int row);
    // The current row moved without choosing it.
    void MoveCurrentRow(int row);

    // The row at the top of the list (the scroll bar's value).
    int TopRow() const { return top_; }
    void SetTopRow(int row);
    // Scrolls as little as shows the whole row.
    void ScrollToRow(int row);
    // The scroll bar, null until the rows first overflow the list.
    QScrollBar* ScrollBar() const { return bar_; }

    // The part of the list the rows are drawn in: inside the frame, beside the scroll bar.
    QWidget* viewport() const { return viewport_; }
    int RowHeight() const;
    // A row's place in the list's coordinates (above or below the rows shown for a row out of view).
    QRect RowRect(int row) const;
    // The row under a point of the list (or where a row out of view would be), or -1.
    int RowAt(const QPoint& point) const;

    // The style's options for drawing a row (its place in the viewport), as the row is now.
    QStyleOptionViewItem RowOption(int row) const;
    // Draws a row with the given options.
    virtual void PaintRow(QPainter& painter, const QStyleOptionViewItem& option) const;

    // The name a screen reader reads for a row; its text unless told otherwise.
    virtual QString AccessibleRowName(int row) const { return Text(row); }

  protected:
    // The height of a row at the list's face and zoom, asked again when the face changes.
    virtual int ComputeRowHeight() const;
    // The row at the top has changed (the user scrolled, or the list to show a row or keep to its rows).
    virtual void TopRowChanged(int /*row*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

  private:
    friend class RowListViewport;
    void PaintRows(QPainter& painter, const QRect& area) const;
    // Lays the viewport and the scroll bar out for the rows and the list's size.
    void Layout();
    // The rows that fit wholly in the viewport, at least one.
    int RowsPerPage() const;
    int LastTopRow() const;
    // The scroll bar moved (or the list, without one).
    void TopMoved(int row);
    // The row a navigation key moves the current row to.
    int MovedRow(int key) const;
    // The current row becomes `row` (chosen too when `choose`), told to a listening screen reader.
    void SetCurrent(int row, bool choose);
    void SetSelected(int row);
    void UpdateRow(int row);
    void KeyboardSearch(const QString& text);

    QStringList rows_;
    int current_ = -1;
    int selected_ = -1;
    int top_ = 0;
    mutable int rowHeight_ = 0;
    // Off while a press makes its row current: the row is brought into view later (pressScroll_).
    bool autoScroll_ = true;
    int pressed_ = -1;
    // The current row was set since the rows were last replaced (a focus by the keyboard starts on the
    // first row otherwise).
    bool currentSet_ = false;
    // A row scrolled to while the list was hidden is brought into view when it is shown.
    bool scrollOnShow_ = false;
    QWidget* viewport_ = nullptr;
    QScrollBar* bar_ = nullptr;
    // A pressed row partly out of view is brought into view once a double click can no longer follow.
    QBasicTimer pressScroll_;
    // Typed letters within the keyboard's input interval look for a row starting with all of them.
    QString typed_;
    QElapsedTimer typedAt_;
};

}  // namespace zanbarud
