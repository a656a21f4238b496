#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_list_row_delegate.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class ListBoxBinder;

class ListWidget : public Bound<QListWidget> {
  public:
    ListWidget(ListBoxBinder& binder, QWidget* parent);

    // The name a screen reader reads for a row (AccessibleRowName).
    QString RowName(int row) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        ListFocused(*this);
    }
    bool viewportEvent(QEvent* event) override;

  private:
    ListBoxBinder& list_;
};

// A row of a table's column, which makes the name a screen reader reads for it when it is asked: the
// table's line as it is then.
class NamedRowItem : public QListWidgetItem {
  public:
    using QListWidgetItem::QListWidgetItem;
    QVariant data(int role) const override;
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

  protected:
    ListBox& Model() const { return ModelAs<ListBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        list_ = new ListWidget(*this, parent);
        namedRows_ = WindowAccessibility::NamesRows(Model());
        QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, list_, [this](int value) {
            if (!Alive()) return;
            if (Applying()) {
                // The code's own refills, selections and scrolls move the bar too (a selected row is brought
                // into view, a top row beyond the bar's end stops at its end). The model keeps the row the
                // list shows, so that a later scroll from code back to its old row still moves the list,
                // and hears no scroll of the user's.
                Model().SetTopIndex(value);
                return;
            }
            // Not gated like a click: the list has moved either way, and which other lists follow it is the
            // window's to decide.
            Model().UserScrolled(value);
        });
        return list_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::ItemAdded:
                AddItem(ToQString(Model().List(Model().ListCount() - 1)));
                Owner().Accessibility().ItemsChanged(*this, true);
                break;
            case Property::ItemsReset: {
                list_->clear();
                if (namedRows_) {
                    for (const QString& text : EntryTexts(Model())) AddItem(text);
                } else {
                    list_->addItems(EntryTexts(Model()));
                }
                ApplyListIndex();
                Owner().Accessibility().ItemsChanged(*this, false);
                break;
            }
            case Property::ListIndex:
                ApplyListIndex();
                break;
            case Property::TopIndex:
                list_->verticalScrollBar()->setValue(Model().TopIndex());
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

    void AddItem(const QString& text) {
        if (namedRows_) {
            new NamedRowItem(text, list_);
        } else {
            list_->addItem(text);
        }
    }

    QPointer<QListWidget> list_;
    // The list is a column of a table, whose rows are read as the table's lines.
    bool namedRows_ = false;
};

QVariant NamedRowItem::data(int role) const {
    if (role == Qt::AccessibleTextRole && listWidget() != nullptr) {
        const QString name = static_cast<const ListWidget*>(listWidget())->RowName(listWidget()->row(this));
        if (!name.isNull()) return name;
    }
    return QListWidgetItem::data(role);
}

ListWidget::ListWidget(ListBoxBinder& binder, QWidget* parent)
    : Bound<QListWidget>(binder, parent), list_(binder) {
    setItemDelegate(new ListRowDelegate(binder, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setMouseTracking(true);
}

QString ListWidget::RowName(int row) const { return list_.RowName(row); }

bool ListWidget::viewportEvent(QEvent* event) {
    // An item view repaints its rows whenever its window is activated or deactivated, for a style whose
    // selection fades in an inactive window. These lists draw their rows in the same colours either way (the
    // selected step stays marked), and the repaint was a second paint of every list once the main window,
    // just painted, took the focus. The list with the focus repaints for its focus frame all the same.
    const bool activation =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (activation && palette().isEqual(QPalette::Active, QPalette::Inactive)) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    return QListWidget::viewportEvent(event);
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
    const int row = indexAt(event->pos()).row();
    if (event->button() != Qt::LeftButton || row < 0) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    list_.UserChose(row);
}

void ListWidget::mouseMoveEvent(QMouseEvent* event) {
    // No selecting by dragging: a row is chosen by its click alone.
    event->accept();
    binder_.ForwardMouseMove();
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid()) binder_.ForwardDblClick();
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    const int row = currentRow();
    if (row >= 0 && row != list_.ModelIndex()) list_.UserChose(row);
}

}  // namespace

std::unique_ptr<ControlBinder> MakeListBoxBinder(WindowBinder& owner, ListBox& list) {
    return std::make_unique<ListBoxBinder>(owner, list);
}

}  // namespace zanbarud
