#include "qt/qt_accessibility.hpp"

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <algorithm>

#include "qt/qt_binders.hpp"
#include "qt/qt_text.hpp"
#include "ui/accessible_names.hpp"

namespace zanbarud {
namespace {

// The kinds whose widgets show their caption, which Qt already reads as their name.
bool NamedByOwnCaption(const Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
            return !HasAccessibleHeading(control);
        default:
            return false;
    }
}

}  // namespace

void WindowAccessibility::Attached(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    if (control == nullptr) return;
    for (const Control* source : AccessibleNameSources(*control)) {
        std::vector<const Control*>& named = named_[source];
        if (std::find(named.begin(), named.end(), control) == named.end()) named.push_back(control);
    }
    Name(binder);
    if (!AccessibleTableColumns(*control).empty()) NameRows(*control, 0);
    // A heading bound after the controls it names (a drop-down's label): they take it as their label now.
    RenameNamedBy(*control);
}

void WindowAccessibility::TextChanged(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    if (control == nullptr) return;
    Name(binder);
    RenameNamedBy(*control);
}

void WindowAccessibility::RenameNamedBy(const Control& heading) {
    const auto found = named_.find(&heading);
    if (found == named_.end()) return;
    for (const Control* named : found->second) {
        ControlBinder* other = window_.BinderOf(named);
        if (other == nullptr || !other->Alive()) continue;
        Name(*other);
        // A column heading is part of every row of its table.
        if (!AccessibleTableColumns(*named).empty()) NameRows(*named, 0);
    }
}

void WindowAccessibility::ItemsChanged(ControlBinder& binder, bool lastOnly) {
    const Control* control = binder.GetControl();
    if (control == nullptr || AccessibleTableColumns(*control).empty()) return;
    const auto* list = dynamic_cast<const ListControl*>(control);
    NameRows(*control, lastOnly && list != nullptr ? std::max(0, list->ListCount() - 1) : 0);
}

void WindowAccessibility::Name(ControlBinder& binder) {
    QWidget* widget = binder.Widget();
    const Control* control = binder.GetControl();
    if (widget == nullptr || control == nullptr) return;
    if (!NamedByOwnCaption(*control)) {
        const QString name = ToQString(AccessibleName(*control));
        if (widget->accessibleName() != name) widget->setAccessibleName(name);
    }
    // On Linux a drop-down's accessible name is its current entry, and its label is the widget whose buddy
    // it is: its first heading.
    if (control->Kind() == ControlKind::ComboBox) {
        for (const Control* source : AccessibleNameSources(*control)) {
            if (source->Kind() != ControlKind::Label) continue;
            const ControlBinder* heading = window_.BinderOf(source);
            if (auto* label = heading != nullptr ? qobject_cast<QLabel*>(heading->Widget()) : nullptr) {
                if (label->buddy() != widget) label->setBuddy(widget);
            }
            break;
        }
    }
    // A value cell says its figure after its heading.
    if (control->Kind() == ControlKind::Label && HasAccessibleHeading(*control)) {
        const QString figure = ToQString(control->DisplayText());
        if (widget->accessibleDescription() != figure) widget->setAccessibleDescription(figure);
    }
}

void WindowAccessibility::NameRows(const Control& list, int from) {
    // A row reads the same whichever column it is met in: the line is made once and set on each.
    const std::vector<const ListBox*> columns = AccessibleTableColumns(list);
    std::vector<QListWidget*> widgets;
    int rows = 0;
    for (const ListBox* column : columns) {
        ControlBinder* binder = window_.BinderOf(column);
        auto* widget = binder != nullptr ? qobject_cast<QListWidget*>(binder->Widget()) : nullptr;
        if (widget == nullptr) continue;
        widgets.push_back(widget);
        rows = std::max(rows, widget->count());
    }
    for (int row = from; row < rows; ++row) {
        const QString text = ToQString(AccessibleRowText(list, row));
        for (QListWidget* widget : widgets) {
            if (QListWidgetItem* item = widget->item(row)) item->setData(Qt::AccessibleTextRole, text);
        }
    }
}

}  // namespace zanbarud
