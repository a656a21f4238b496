#include <QKeyEvent>
#include <QMouseEvent>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_list_row_painter.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class ListBoxBinder;

class ListWidget : public Bound<RowList> {
  public:
    ListWidget(ListBoxBinder& binder, QWidget* parent);

    void PaintRow(QPainter& painter, const QStyleOptionViewItem& option) const override {
        rows_.Paint(&painter, option, Rows());
    }
    // A table's column reads each row as the table's line (AccessibleRowName).
    QString AccessibleRowName(int row) const override;

  protected:
    int ComputeRowHeight() const override { return rows_.Height(); }
    void TopRowChanged(int row) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override {
        RowList::focusInEvent(event);
        ListFocused(*this);
    }

  private:
    ListBoxBinder& list_;
    ListRowPainter rows_;
};

class ListBoxBinder : public ControlBinder {
  public:
    ListBoxBinder(WindowBinder& owner, ListBox& list) : ControlBinder(owner, list) {}

    // The user chose a row (a click, or a key that moved the current row).
    void UserChose(int row) {
        if (!Alive() || Applying()) return;
        if (row < 0 || !Accepts()) {
            ApplyScope scope(*this);
            ApplyListIndex();
            return;
        }
        Model().ClickItem(row);
    }

    int ModelIndex() const { return Alive() ? Model().ListIndex() : -1; }

    QString RowName(int row) const { return Alive() ? AccessibleRowName(Model(), row) : QString(); }

    void TopRowChanged(int row) {
        if (!Alive()) return;
        if (Applying()) {
            // The code's own refills, selections and scrolls move the list too (a selected row is brought
            // into view, a top row beyond the bar's end stops at its end). The model keeps the row the list
            // shows, so that a later scroll from code back to its old row still moves the list, and hears no
            // scroll of the user's.
            Model().SetTopIndex(row);
            return;
        }
        // Not gated like a click: the list has moved either way, and which other lists follow it is the
        // window's to decide.
        Model().UserScrolled(row);
    }

  protected:
    ListBox& Model() const { return ModelAs<ListBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        list_ = new ListWidget(*this, parent);
        return list_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::ItemAdded:
                list_->AddRow(ToQString(Model().List(Model().ListCount() - 1)));
                break;
            case Property::ItemsReset:
                list_->SetRows(EntryTexts(Model()));
                ApplyListIndex();
                break;
            case Property::ListIndex:
                ApplyListIndex();
                break;
            case Property::TopIndex:
                list_->SetTopRow(Model().TopIndex());
                break;
            case Property::Style:
                // Whether the rows show their amounts as a column.
                list_->viewport()->update();
                ControlBinder::ApplyProperty(property);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    void ApplyListIndex() { SelectListRow(*list_, Model().ListIndex()); }

    QPointer<ListWidget> list_;
};

ListWidget::ListWidget(ListBoxBinder& binder, QWidget* parent)
    : Bound<RowList>(binder, parent), list_(binder), rows_(binder) {}

QString ListWidget::AccessibleRowName(int row) const {
    const QString name = list_.RowName(row);
    return name.isNull() ? Text(row) : name;
}

void ListWidget::TopRowChanged(int row) { list_.TopRowChanged(row); }

void ListWidget::mousePressEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint());
    event->accept();
    if (event->button() != Qt::LeftButton || row < 0) return;
    RowList::mousePressEvent(event);
    list_.UserChose(row);
}

void ListWidget::mouseMoveEvent(QMouseEvent* event) {
    // No selecting by dragging: a row is chosen by its click alone. The pointer counts as over the list
    // where its rows are.
    event->accept();
    if (viewport()->geometry().contains(event->position().toPoint())) binder_.ForwardMouseMove();
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) >= 0)
        binder_.ForwardDblClick();
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    RowList::keyPressEvent(event);
    const int row = CurrentRow();
    if (row >= 0 && row != list_.ModelIndex()) list_.UserChose(row);
}

}  // namespace

std::unique_ptr<ControlBinder> MakeListBoxBinder(WindowBinder& owner, ListBox& list) {
    return std::make_unique<ListBoxBinder>(owner, list);
}

}  // namespace zanbarud
