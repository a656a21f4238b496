/*
 * Presents a RowList to screen readers as a list with one item per row. A factory given to
 * QAccessible makes the list's interface, which in turn makes and registers a row item when that
 * row is first asked for and remembers its id by row number. An item holds just a guarded pointer
 * to the list and its number, and reads text, place and state from the list at each call. Changes
 * to the rows therefore need no update here. The list's interface deletes the registered items
 * when it goes.
 */
#include "qt/qt_row_list_access.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "qt/qt_row_list.hpp"

namespace zanbarud {
namespace {

// One row, as an item view's cell is read: the list knows the row by its place, and the item reads the row
// that is there when asked.
class RowAccessible : public QAccessibleInterface {
  public:
    RowAccessible(RowList* list, int row) : list_(list), row_(row) {}

    const RowList* List() const { return list_; }
    int Row() const { return row_; }

    // An item outlives its row when the list shrinks. After a cut from ten rows to four, item 7 is
    // invalid and answers with empty values; once the list has eight rows again, it speaks for the
    // new row 7.
    bool isValid() const override { return list_ != nullptr && row_ < list_->count(); }
    // A row has no QObject behind it, which is why the list's interface has to register the item
    // and keep its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ != nullptr ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ != nullptr ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !isValid()) return {};
        const QString name = list_->AccessibleRowName(row_);
        // An override that returns an empty name falls back to the row's text, so the row is not
        // read as nothing.
        return name.isEmpty() ? list_->Text(row_) : name;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect place = list_->RowRect(row_);
        // Readers expect screen coordinates. A row scrolled out of view gets a place above or
        // below the list, which state relies on.
        return QRect(list_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QRect list(list_->mapToGlobal(QPoint(0, 0)), list_->size());
        // Compared in screen coordinates with the whole list, frame included; a row partly in view
        // counts as visible.
        state.invisible = !list.intersects(rect());
        state.selected = row_ == list_->SelectedRow();
        state.focused = row_ == list_->CurrentRow();
        state.selectable = true;
        state.focusable = true;
        return state;
    }

  private:
    QPointer<RowList> list_;
    int row_;
};

class RowListAccessible : public QAccessibleWidget {
  public:
    explicit RowListAccessible(RowList* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The items belong to QAccessible's registry, so they are deleted through their ids. An id of
    // 0 marks a row no reader has asked for.
    ~RowListAccessible() override {
        for (const QAccessible::Id id : rows_) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return List()->count(); }
    // Returns the same item for a row each time, since readers hold on to ids. The table of ids
    // grows to the highest row asked for and does not shrink with the list, so items are reused
    // when rows come back.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= List()->count()) return nullptr;
        if (static_cast<std::size_t>(index) >= rows_.size()) rows_.resize(index + 1, 0);
        QAccessible::Id& id = rows_[index];
        if (id == 0) id = QAccessible::registerAccessibleInterface(new RowAccessible(List(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A reader may pass any interface, or null; the cast yields null for whatever is not a row
        // item, and the answer is then -1.
        const auto* row = dynamic_cast<const RowAccessible*>(child);
        return row != nullptr && row->List() == List() && row->isValid() ? row->Row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // RowAt gives -1 over the frame and the scroll bar, so no item is reported there.
        const int row = List()->RowAt(List()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->CurrentRow() >= 0 ? child(List()->CurrentRow()) : nullptr;
    }

  private:
    RowList* List() const { return static_cast<RowList*>(widget()); }

    // The rows' items, made as they are first asked for and kept while the list lives.
    mutable std::vector<QAccessible::Id> rows_;
};

QAccessibleInterface* MakeRowListAccess(const QString& key, QObject* object) {
    // Qt asks the factories with the class name of the object and then of each base class, so a
    // class derived from RowList is served here too when it has no interface of its own.
    if (key != QLatin1String(RowList::staticMetaObject.className())) return nullptr;
    auto* list = qobject_cast<RowList*>(object);
    return list != nullptr ? new RowListAccessible(list) : nullptr;
}

}  // namespace

void InstallRowListAccess() {
    // The initialiser of a local static runs on the first call only, so each RowList constructor
    // can call this freely.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeRowListAccess);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace zanbarud
