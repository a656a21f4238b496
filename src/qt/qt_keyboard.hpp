#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "platform/control.hpp"
#include "ui/keyboard_shortcuts.hpp"

class QKeyEvent;
class QPainter;
class QWidget;

namespace zanbarud {

class ControlBinder;
class FocusMark;
class WindowBinder;

// The keyboard's way through one window. Every control that takes a gesture takes the focus: the lists,
// fields and buttons as Qt's widgets do, and the picture buttons, links and copyable figures too, which
// Enter and Space press (a picture or a link) and Ctrl+C copies (a figure, through its own copy gesture).
// Tab visits the controls in the order of the layout (ui/tab_order.hpp) and passes over what is out of view
// (a panel waiting at the window's left, a picture behind another). Shortcuts, as the windows name them
// (ui/keyboard_shortcuts.hpp), press their controls through the same handlers as the mouse or close their
// window as its close box would. A shortcut shows in its control's tooltip.
class WindowKeyboard {
  public:
    explicit WindowKeyboard(WindowBinder& window);

    // A control's widget was made (bound, or rebuilt as another kind of widget).
    void Attached(ControlBinder& binder);
    // The tooltip a control's widget shows: the control's own, followed by the shortcut that presses it.
    QString ToolTip(const Control& control) const;
    // Tab and Shift+Tab: the focus to the next (previous) control in the order that is in view. False when
    // there is none.
    bool MoveFocus(bool next);
    // Sets the widgets' tab order from the layout as it stands (the order MoveFocus follows); in a hidden
    // window, once it is shown.
    void UpdateTabOrder();
    // The window has been shown: a window without a focused control starts on its first list or field.
    void Shown();

    // The widgets in the order Tab visits them (the controls in view or not).
    std::vector<QWidget*> TabOrder() const;

    // The focus mark, a child of the window's widget over its controls (null once gone).
    const QWidget* Mark() const;
    // The window restacked its controls: the focus mark goes back over them.
    void Restacked();
    // The window was laid out at a new zoom: the focus mark follows.
    void Rezoomed();

  private:
    struct Command {
        ShortcutAction action;
        std::string control;  // the control pressed; empty when the command closes the window
        QKeySequence keys;
    };
    void InstallShortcuts();
    void Run(const Command& command);

    WindowBinder& window_;
    std::vector<Command> commands_;
    QPointer<FocusMark> mark_;
    // The order changed while the window was hidden.
    bool orderOwed_ = false;
};

// Enter and Space on a picture button or a link, Enter on a push button (Space is Qt's own), Ctrl+C on a
// copyable figure: the control's gestures, forwarded as the mouse's are. In a window with a default button,
// Enter elsewhere than on a button presses that one. True when the key was the control's; the widget of a
// control that takes gestures asks this before handling a key pressed on it (or passed up to it) itself.
bool PressKeyGesture(ControlBinder& binder, const QKeyEvent& key);

// The part of a widget that lies inside each of its containers and the window, in its own coordinates.
QRect VisibleArea(const QWidget& widget);

// Whether a widget of a window can be seen and reached there: at least half of it inside its containers and
// the window, and not covered at its centre by another control.
bool InView(const QWidget& widget);

}  // namespace zanbarud
