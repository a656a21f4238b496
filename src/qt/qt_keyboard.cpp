#include "qt/qt_keyboard.hpp"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_focus_mark.hpp"
#include "qt/qt_text.hpp"
#include "ui/accessible_roles.hpp"
#include "ui/tab_order.hpp"
#include "ui/zoom.hpp"

namespace zanbarud {
namespace {

bool IsButtonKind(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton ||
           kind == ControlKind::CommandButton;
}

// After a key pressed a picture that then went behind another (the drawer's stacked tabs), the focus goes
// to the control now in front, as the next click would.
void FollowToFront(QWidget& widget) {
    if (InView(widget)) return;
    QWidget* window = widget.window();
    const QPoint centre = widget.mapTo(window, widget.rect().center());
    for (QWidget* top = window->childAt(centre); top != nullptr && top != window; top = top->parentWidget()) {
        if ((top->focusPolicy() & Qt::TabFocus) != 0 && top->isEnabled()) {
            top->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

using Order = std::vector<std::pair<const Control*, QWidget*>>;

QWidget* FocusableWidget(const WindowBinder& window, const Control& control) {
    const ControlBinder* binder = window.BinderOf(&control);
    QWidget* widget = binder != nullptr ? binder->Widget() : nullptr;
    return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 ? widget : nullptr;
}

// The window's tab order with each control's widget.
Order Ordered(const WindowBinder& window) {
    const Window* model = window.GetWindow();
    if (model == nullptr) return {};
    TabOrderFilter filter;
    // Only controls that are still there: the focus also moves while a window's controls are being
    // destroyed (a focused widget hides as its control goes), and those may be half gone.
    filter.present = [&window](const Control& control) {
        const ControlBinder* binder = window.BinderOf(&control);
        return binder != nullptr && binder->Alive();
    };
    filter.focusable = [&window](const Control& control) {
        return FocusableWidget(window, control) != nullptr;
    };
    Order order;
    for (const Control* control : TabOrder(*model, filter))
        order.emplace_back(control, FocusableWidget(window, *control));
    return order;
}

void SetTabOrder(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

Qt::Key ToQtKey(ShortcutKey key) {
    switch (key) {
        case ShortcutKey::Escape:
            return Qt::Key_Escape;
        case ShortcutKey::F1:
            return Qt::Key_F1;
        case ShortcutKey::P:
            return Qt::Key_P;
        case ShortcutKey::K:
            return Qt::Key_K;
        case ShortcutKey::Equal:
            return Qt::Key_Equal;
        case ShortcutKey::Plus:
            return Qt::Key_Plus;
        case ShortcutKey::Minus:
            return Qt::Key_Minus;
        case ShortcutKey::Digit0:
            return Qt::Key_0;
        default:
            break;
    }
    // The digits follow one another in both.
    const int digit = static_cast<int>(key) - static_cast<int>(ShortcutKey::Digit1);
    return static_cast<Qt::Key>(Qt::Key_1 + digit);
}

QKeySequence ToKeySequence(const KeyCombination& keys) {
    const Qt::Key key = ToQtKey(keys.key);
    switch (keys.modifier) {
        case ShortcutModifier::Ctrl:
            return QKeySequence(Qt::CTRL | key);
        case ShortcutModifier::Alt:
            return QKeySequence(Qt::ALT | key);
        case ShortcutModifier::None:
            break;
    }
    return QKeySequence(key);
}

bool Reachable(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isEnabled() && InView(widget);
}

}  // namespace

bool PressKeyGesture(ControlBinder& binder, const QKeyEvent& key) {
    const Control* control = binder.GetControl();
    QPointer<QWidget> widget = binder.Widget();
    if (control == nullptr || widget == nullptr) return false;
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    const bool space = plain && key.key() == Qt::Key_Space;
    if (enter) {
        const Window* window = binder.Owner().GetWindow();
        const Control* pressed = window != nullptr ? EnterPresses(*window, *control) : nullptr;
        if (pressed != nullptr && pressed != control) {
            if (ControlBinder* target = binder.Owner().BinderOf(pressed)) target->ForwardClick();
            return true;
        }
    }
    if (IsButtonKind(control->Kind())) {
        if (!enter) return false;
        if (auto* button = qobject_cast<QAbstractButton*>(widget.data())) button->click();
        return true;
    }
    if ((enter || space) && control->OnClick) {
        // As a click could not reach it, a key does not press a control hidden behind another.
        if (InView(*widget)) {
            binder.ForwardClick();
            if (widget != nullptr) FollowToFront(*widget);
        }
        return true;
    }
    if (control->Kind() == ControlKind::Label && key.matches(QKeySequence::Copy)) {
        // The figure's own copy gesture, as the window wired it.
        const CopyGesture gesture = static_cast<const Label*>(control)->CopiedBy();
        if (gesture == CopyGesture::DoubleClick && control->OnDblClick) {
            binder.ForwardDblClick();
        } else if (gesture == CopyGesture::Click && control->OnClick) {
            binder.ForwardClick();
        }
        return true;
    }
    return false;
}

WindowKeyboard::WindowKeyboard(WindowBinder& window) : window_(window) {
    InstallShortcuts();
    if (QWidget* widget = window_.Widget())
        mark_ = new FocusMark(*widget, [this] { return window_.Binding().Zoom(); });
}

void WindowKeyboard::Rezoomed() {
    if (mark_ != nullptr) mark_->Rezoomed();
}

const QWidget* WindowKeyboard::Mark() const { return mark_.data(); }

void WindowKeyboard::Restacked() {
    if (mark_ != nullptr) mark_->Raise();
}

void WindowKeyboard::InstallShortcuts() {
    const Window* window = window_.GetWindow();
    QWidget* widget = window_.Widget();
    if (window == nullptr || widget == nullptr) return;
    for (const WindowShortcut& shortcut : WindowShortcuts(*window)) {
        commands_.push_back({shortcut.action, shortcut.control, ToKeySequence(shortcut.keys)});
    }
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        auto* shortcut = new QShortcut(commands_[i].keys, widget);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, i] { Run(commands_[i]); });
    }
}

void WindowKeyboard::Run(const Command& command) {
    Window* window = window_.GetWindow();
    if (window == nullptr) return;
    if (command.action == ShortcutAction::Close) {
        window_.CloseRequested();
        return;
    }
    if (command.action == ShortcutAction::Open) {
        if (window->App().AcceptsInput(*window)) window->OpenWindow(command.control);
        return;
    }
    if (const std::optional<ZoomStep> step = ZoomStepOf(command.action)) {
        QtBinding& binding = window_.Binding();
        if (binding.AcceptsGesture(*window)) ZoomWindows(binding.App(), *step);
        return;
    }
    const Control* control = window->Find(command.control);
    if (control == nullptr || !ShortcutReaches(*control)) return;
    if (ControlBinder* binder = window_.BinderOf(control)) binder->ForwardClick();
}

QString WindowKeyboard::ToolTip(const Control& control) const {
    QString tip = ToQString(control.ToolTip());
    for (const Command& command : commands_) {
        if (command.action != ShortcutAction::Press || command.control != control.Name()) continue;
        // The key names untranslated: Qt's Arabic keeps them as the keys are labelled, and asking for the
        // translated ones would read the whole translation at start-up, for the tooltips alone.
        const QString keys = command.keys.toString(QKeySequence::PortableText);
        tip = tip.trimmed().isEmpty() ? keys : tip.trimmed() + QStringLiteral(" (") + keys + QLatin1Char(')');
    }
    return tip;
}

void WindowKeyboard::Attached(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    QWidget* widget = binder.Widget();
    binder.SetKeyGestures(false);
    if (control == nullptr || widget == nullptr) return;
    switch (control->Kind()) {
        case ControlKind::Picture:
            if (!control->OnClick) return;
            break;
        case ControlKind::Label:
            if (!control->OnClick && !control->OnDblClick && !AccessibleReadable(*control)) return;
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
            binder.SetKeyGestures(true);
            return;
        default:
            return;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    binder.SetKeyGestures(true);
}

std::vector<QWidget*> WindowKeyboard::TabOrder() const {
    std::vector<QWidget*> widgets;
    for (const auto& [control, widget] : Ordered(window_)) widgets.push_back(widget);
    return widgets;
}

void WindowKeyboard::UpdateTabOrder() {
    // Qt follows its order only in a shown window, and Tab takes the order afresh: a hidden window's is set
    // as it is shown.
    const QWidget* top = window_.Widget();
    orderOwed_ = top != nullptr && !top->isVisible();
    if (!orderOwed_) SetTabOrder(TabOrder());
}

bool WindowKeyboard::MoveFocus(bool next) {
    QWidget* top = window_.Widget();
    if (top == nullptr) return false;
    // The layout may have moved since (a panel slid in, the narrow layout): the order is taken afresh.
    const std::vector<QWidget*> order = TabOrder();
    SetTabOrder(order);
    const auto count = static_cast<std::ptrdiff_t>(order.size());

    if (count == 0) return false;
    // The focused widget, or the control it belongs to (a drop-down's edit line, a list's viewport).
    std::ptrdiff_t at = -1;
    for (QWidget* focus = top->focusWidget(); focus != nullptr && focus != top && at < 0;
         focus = focus->parentWidget()) {
        const auto found = std::find(order.begin(), order.end(), focus);
        if (found != order.end()) at = found - order.begin();
    }
    if (at < 0) at = next ? -1 : count;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t i = ((next ? at + step : at - step) % count + count) % count;
        QWidget* candidate = order[static_cast<std::size_t>(i)];
        if (!Reachable(*candidate)) continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void WindowKeyboard::Shown() {
    QWidget* top = window_.Widget();
    if (top == nullptr) return;
    if (top->focusWidget() != nullptr) {
        if (orderOwed_) UpdateTabOrder();
        return;
    }
    orderOwed_ = false;
    const Order order = Ordered(window_);
    std::vector<QWidget*> widgets;
    std::vector<const Control*> controls;
    for (const auto& [control, widget] : order) {
        widgets.push_back(widget);
        controls.push_back(control);
    }
    SetTabOrder(widgets);
    const auto reachable = [this](const Control& control) {
        QWidget* widget = FocusableWidget(window_, control);
        return widget != nullptr && Reachable(*widget);
    };
    if (const Control* first = FirstFocus(controls, reachable))
        FocusableWidget(window_, *first)->setFocus(Qt::OtherFocusReason);
}

QRect VisibleArea(const QWidget& widget) {
    QRect area = widget.rect();
    QPoint offset;  // the widget's origin in the coordinates of the container reached so far
    for (const QWidget* current = &widget; !current->isWindow() && current->parentWidget() != nullptr;
         current = current->parentWidget()) {
        offset += current->pos();
        area &= current->parentWidget()->rect().translated(-offset);
    }
    return area;
}

bool InView(const QWidget& widget) {
    const QWidget* window = widget.window();
    if (window == nullptr || &widget == window || !widget.isVisible() || widget.width() <= 0 ||
        widget.height() <= 0) {
        return false;
    }
    const QRect visible = VisibleArea(widget).translated(widget.mapTo(window, QPoint(0, 0)));
    const long long shown = 1LL * std::max(0, visible.width()) * std::max(0, visible.height());
    if (2 * shown < 1LL * widget.width() * widget.height()) return false;
    const QWidget* top = window->childAt(visible.center());
    return top != nullptr && (top == &widget || widget.isAncestorOf(top));
}

}  // namespace zanbarud
