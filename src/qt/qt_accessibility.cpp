#include "qt/qt_accessibility.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "qt/qt_atspi_announcement.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_text.hpp"
#include "ui/accessible_announcement.hpp"
#include "ui/accessible_names.hpp"
#include "ui/accessible_roles.hpp"

namespace zanbarud {
namespace {

// The widgets of the program's windows and controls, each with the window's accessibility and its control
// (none for the window's own widget). The control is a key for its binder, read only while that binder
// says it is alive. An entry is taken only while its widget is still the one its window or binder holds
// (Current): a widget that is gone leaves its entry until its window's accessibility goes, rather than each
// widget telling the registry through a connection of its own as it is deleted.
struct Registered {
    WindowAccessibility* owner = nullptr;
    const Control* control = nullptr;
};

std::unordered_map<const QObject*, Registered>& Registry() {
    static std::unordered_map<const QObject*, Registered> registry;
    return registry;
}

Announcer& CurrentAnnouncer() {
    static Announcer announcer = [](QWidget& source, const QString& text) {
        if (QAccessible::isActive()) SendAtspiAnnouncement(source, text);
    };
    return announcer;
}

// The entry of a widget that is still its window's or its control's; null for any other object, also one
// made where a registered widget was.
const Registered* Current(const QObject* object) {
    const auto found = Registry().find(object);
    if (found == Registry().end()) return nullptr;
    const Registered& entry = found->second;
    const WindowBinder& window = entry.owner->Binder();
    if (entry.control == nullptr) return window.Widget() == object ? &entry : nullptr;
    const ControlBinder* binder = window.BinderOf(entry.control);
    return binder != nullptr && binder->Widget() == object ? &entry : nullptr;
}

ControlBinder* LiveBinder(const QObject* widget) {
    const Registered* entry = Current(widget);
    if (entry == nullptr || entry->control == nullptr) return nullptr;
    ControlBinder* binder = entry->owner->Binder().BinderOf(entry->control);
    return binder != nullptr && binder->Alive() ? binder : nullptr;
}

const Control* LiveControl(const QObject* widget) {
    const ControlBinder* binder = LiveBinder(widget);
    return binder != nullptr ? binder->GetControl() : nullptr;
}

// The kinds read through the interfaces below; lists, fields, check boxes and command buttons keep Qt's own,
// which already say what they are.
bool OwnInterface(const Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
        case ControlKind::Picture:
        case ControlKind::Frame:
        case ControlKind::OptionButton:
        case ControlKind::ComboBox:
            return true;
        default:
            return false;
    }
}

QAccessible::Role ToQtRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::None:
            return QAccessible::NoRole;
        case AccessibleRole::Frame:
            return QAccessible::Window;
        case AccessibleRole::Dialog:
            return QAccessible::Dialog;
        case AccessibleRole::Group:
            return QAccessible::Grouping;
        case AccessibleRole::Pane:
            return QAccessible::Pane;
        case AccessibleRole::PushButton:
            return QAccessible::Button;
        case AccessibleRole::Link:
            return QAccessible::Link;
        case AccessibleRole::RadioButton:
            return QAccessible::RadioButton;
        case AccessibleRole::CheckBox:
            return QAccessible::CheckBox;
        case AccessibleRole::List:
            return QAccessible::List;
        case AccessibleRole::ComboBox:
            return QAccessible::ComboBox;
        case AccessibleRole::TextField:
            return QAccessible::EditableText;
        case AccessibleRole::Figure:
        case AccessibleRole::Text:
            return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
}

// A child widget a screen reader finds: a control's as its window decides, any other while it is shown.
bool ExposedChild(const QWidget& child) {
    if (child.isWindow()) return false;
    if (Current(&child) == nullptr) return !child.isHidden();
    const Control* control = LiveControl(&child);
    return control != nullptr && AccessibleExposed(*control);
}

QWidgetList ExposedChildren(const QWidget& parent) {
    QWidgetList children;
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && ExposedChild(*child)) children.push_back(child);
    }
    return children;
}

// The window's own widget and the containers: the tree below them holds only what is shown.
class ContainerAccessible : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(ExposedChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = ExposedChildren(*widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(ExposedChildren(*widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

class WindowAccessible : public ContainerAccessible {
  public:
    explicit WindowAccessible(QWidget* widget) : ContainerAccessible(widget, QAccessible::Window) {}

    QAccessible::Role role() const override {
        const Window* window = ModelWindow();
        return window != nullptr ? ToQtRole(AccessibleRoleOf(*window)) : QAccessible::Window;
    }
    QString text(QAccessible::Text type) const override {
        const Window* window = ModelWindow();
        if (type == QAccessible::Name && window != nullptr) return ToQString(AccessibleWindowName(*window));
        return ContainerAccessible::text(type);
    }

  private:
    const Window* ModelWindow() const {
        const Registered* entry = Current(object());
        return entry != nullptr ? entry->owner->Binder().GetWindow() : nullptr;
    }
};

// Labels, pictures, frames and option buttons: the role, name and value the windows' tables give them, a
// press for what the user presses, and a label's text as a screen reader reads it.
class ControlAccessible : public ContainerAccessible, public QAccessibleTextInterface {
  public:
    explicit ControlAccessible(QWidget* widget) : ContainerAccessible(widget) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        const Control* control = Model();
        if (type == QAccessible::TextInterface && control != nullptr &&
            control->Kind() == ControlKind::Label) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return ContainerAccessible::interface_cast(type);
    }

    QAccessible::Role role() const override {
        const Control* control = Model();
        return control != nullptr ? ToQtRole(AccessibleRoleOf(*control)) : QAccessible::Client;
    }

    QString text(QAccessible::Text type) const override {
        const Control* control = Model();
        if (control == nullptr) return ContainerAccessible::text(type);
        switch (type) {
            case QAccessible::Name:
                return ToQString(AccessibleRoleOf(*control) == AccessibleRole::Figure
                                     ? AccessibleSpoken(*control)
                                     : AccessibleName(*control));
            case QAccessible::Value:
                return ToQString(AccessibleValue(*control));
            default:
                return ContainerAccessible::text(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = ContainerAccessible::state();
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = ContainerAccessible::actionNames();
        if (Pressable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !Pressable()) {
            ContainerAccessible::doAction(action);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            button->click();
        } else if (ControlBinder* binder = LiveBinder(object())) {
            binder->ForwardClick();
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return ContainerAccessible::keyBindingsForAction(action);
    }

    // The text a label reads: what its name says, so that a reader that reads both says it once.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Read().mid(start, std::max(0, end - start)); }
    int characterCount() const override { return static_cast<int>(Read().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const Control* Model() const { return LiveControl(object()); }
    bool Pressable() const {
        const Control* control = Model();
        if (control == nullptr) return false;
        const AccessibleRole role = AccessibleRoleOf(*control);
        return role == AccessibleRole::PushButton || role == AccessibleRole::Link ||
               role == AccessibleRole::RadioButton;
    }
    QString Read() const { return text(QAccessible::Name); }
};

// A drop-down says its heading and its entry ("حدد أيام الغياب، 0"): AT-SPI readers take a drop-down's name
// for what it shows (Qt's own bridge renames it on every new entry), so the heading goes with it.
class ComboAccessible : public QAccessibleWidget {
  public:
    explicit ComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text type) const override {
        const Control* control = LiveControl(object());
        if (control != nullptr && type == QAccessible::Name) return ToQString(AccessibleSpoken(*control));
        if (type == QAccessible::Value) return Combo()->currentText();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.hasPopup = true;
        state.editable = Combo()->isEditable();
        const QWidget* popup = Combo()->view() != nullptr ? Combo()->view()->window() : nullptr;
        state.expanded = popup != nullptr && popup != Combo()->window() && popup->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    // An editable drop-down holds its edit line, which reads and takes the typed text.
    int childCount() const override { return Combo()->lineEdit() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Combo()->lineEdit() != nullptr
                   ? QAccessible::queryAccessibleInterface(Combo()->lineEdit())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Combo()->lineEdit() != nullptr && child->object() == Combo()->lineEdit()
                   ? 0
                   : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            Combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    const Registered* entry = Current(object);
    if (entry == nullptr) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (entry->control == nullptr) return new WindowAccessible(widget);
    const Control* control = LiveControl(object);
    if (control == nullptr || !OwnInterface(*control)) return nullptr;
    if (control->Kind() == ControlKind::ComboBox) {
        return qobject_cast<QComboBox*>(object) != nullptr ? new ComboAccessible(widget) : nullptr;
    }
    return new ControlAccessible(widget);
}

void Register(QWidget& widget, WindowAccessibility& owner, const Control* control) {
    Registry()[&widget] = Registered{&owner, control};
    if (control != nullptr && !OwnInterface(*control)) return;
    // An interface made before the widget was known here (an event its constructor sent) is Qt's own: it is
    // dropped, so that the next question makes this one.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (face != nullptr && dynamic_cast<QAccessibleWidget*>(face) != nullptr &&
        dynamic_cast<ContainerAccessible*>(face) == nullptr &&
        dynamic_cast<ComboAccessible*>(face) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}

// The kinds whose widgets Qt reads through its own interfaces, which take the name set on the widget.
bool NamedOnWidget(const Control& control) { return !OwnInterface(control); }

void SendFocus(RowList& list, int row) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(&list, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QString AccessibleRowName(const Control& list, int row) {
    if (AccessibleTableColumns(list).empty()) return {};
    return ToQString(AccessibleRowText(list, row));
}

void InstallAccessibleInterfaces() { QAccessible::installFactory(&MakeInterface); }

Announcer SetAnnouncer(Announcer announcer) {
    return std::exchange(CurrentAnnouncer(), std::move(announcer));
}

WindowAccessibility::WindowAccessibility(WindowBinder& window) : window_(window) {
    InstallAccessibleInterfaces();
    if (QWidget* widget = window_.Widget()) Register(*widget, *this, nullptr);
}

WindowAccessibility::~WindowAccessibility() {
    for (auto it = Registry().begin(); it != Registry().end();) {
        it = it->second.owner == this ? Registry().erase(it) : std::next(it);
    }
}

void WindowAccessibility::Made(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    QWidget* widget = binder.Widget();
    if (control != nullptr && widget != nullptr) Register(*widget, *this, control);
}

void WindowAccessibility::Dropped(const QWidget& widget) {
    const auto found = Registry().find(&widget);
    if (found != Registry().end() && found->second.owner == this) Registry().erase(found);
}

void WindowAccessibility::Attached(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    if (control == nullptr) return;
    for (const Control* source : AccessibleNameSources(*control)) {
        std::vector<const Control*>& named = named_[source];
        if (std::find(named.begin(), named.end(), control) == named.end()) named.push_back(control);
    }
    Name(binder);
    // A heading bound after the controls it names (a drop-down's label): they take it as their label now.
    RenameNamedBy(*control);
}

void WindowAccessibility::TextChanged(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    if (control == nullptr) return;
    Name(binder);
    RenameNamedBy(*control);
    if (IsAnnouncedFigure(*control) && !announcePending_ && window_.Widget() != nullptr) {
        // Once the event that changed the figures has returned, for all of them at once.
        announcePending_ = true;
        QTimer::singleShot(0, window_.Widget(), [this] { Announce(); });
    }
}

void WindowAccessibility::Announce() {
    announcePending_ = false;
    const Window* window = window_.GetWindow();
    QWidget* widget = window_.Widget();
    if (window == nullptr || widget == nullptr || !window->Visible() || !widget->isVisible()) return;
    const QString text = ToQString(FiguresAnnouncement(*window));
    if (text.isEmpty() || text == announced_) return;
    announced_ = text;
    if (CurrentAnnouncer()) CurrentAnnouncer()(*widget, text);
}

void WindowAccessibility::RenameNamedBy(const Control& heading) {
    const auto found = named_.find(&heading);
    if (found == named_.end()) return;
    for (const Control* named : found->second) {
        ControlBinder* other = window_.BinderOf(named);
        if (other == nullptr || !other->Alive()) continue;
        Name(*other);
    }
}

void WindowAccessibility::Name(ControlBinder& binder) {
    QWidget* widget = binder.Widget();
    const Control* control = binder.GetControl();
    if (widget == nullptr || control == nullptr) return;
    // An editable drop-down's edit line is reached on its own and is called as its drop-down.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr) {
        const QString name = ToQString(AccessibleName(*control));
        if (combo->lineEdit()->accessibleName() != name) combo->lineEdit()->setAccessibleName(name);
    }
    if (NamedOnWidget(*control)) {
        const QString name = ToQString(AccessibleName(*control));
        if (widget->accessibleName() != name) widget->setAccessibleName(name);
        return;
    }
    // The interfaces above read the name afresh; a reader that keeps it is told it changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SelectListRow(RowList& list, int row) {
    if (row < 0 || row >= list.count()) {
        list.SetCurrentRow(-1);
        return;
    }
    if (list.hasFocus()) {
        if (list.CurrentRow() != row || list.SelectedRow() != row) list.SetCurrentRow(row);
        return;
    }
    // Moving the current row of a list without the focus would tell the screen reader that the focus went
    // there: the row is only selected, and becomes current when the list gets the focus.
    if (list.SelectedRow() == row) return;
    list.SelectRow(row);
}

void ListFocused(RowList& list) {
    // After the focus event of the list itself, which Qt sends once the list has taken the focus: the
    // reader says what it heard last, and that is to be the row.
    QTimer::singleShot(0, &list, [&list] {
        if (!list.hasFocus()) return;
        const int row = list.SelectedRow() >= 0 ? list.SelectedRow() : list.CurrentRow();
        if (row < 0) return;
        if (list.CurrentRow() != row) list.MoveCurrentRow(row);
        SendFocus(list, row);
    });
}

}  // namespace zanbarud
