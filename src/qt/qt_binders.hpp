#pragma once

// The binders behind QtBinding: one per window, one per control (each kind's in a file of its own, made by
// MakeControlBinder). Internal to the Qt layer.

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {

class QtBinding;
class WindowBinder;
class TimerBinder;
class WindowKeyboard;
class WindowAccessibility;

class ControlBinder {
  public:
    ControlBinder(WindowBinder& owner, Control& control);
    virtual ~ControlBinder();
    ControlBinder(const ControlBinder&) = delete;
    ControlBinder& operator=(const ControlBinder&) = delete;

    // Observe starts watching the control; Create then makes the widget under `parent` and copies the whole
    // state. A control inside a container that has not come into view yet is observed (so that it is known,
    // and its destruction too) but gets its widget only when it comes into view.
    void Observe();
    void Create(QWidget* parent);
    bool Created() const { return created_; }

    // The control, null once it is destroyed. A handler may destroy its control (and its window) while the
    // widget still has events to deliver: every way in from Qt asks Alive() before reaching the control, and
    // again after calling into it.
    Control* GetControl() const { return control_; }
    bool Alive() const { return control_ != nullptr; }
    QWidget* Widget() const { return widget_; }
    WindowBinder& Owner() const { return *owner_; }

    // A control inside a container gets its widget once it comes into view: its container shown in the model
    // and the control's area meeting the part of the container that lies inside the window. Until then it
    // costs nothing (a panel waiting off the window's edge, the part of a sliding panel not yet in).
    void MarkContainer() { container_ = true; }
    bool IsContainer() const { return container_; }
    // How many of a container's controls have no widget yet: counted as each is bound, less each one made.
    // One destroyed before it had its widget stays counted, so that the count is never too low.
    void ChildWaiting() { ++waiting_; }
    void ChildMade() { --waiting_; }
    bool ChildrenWaiting() const { return waiting_ > 0; }
    // Where the widget goes in its container, in pixels, as the control stands now.
    virtual QRect Area() const;

    // Whether a gesture may reach the control now.
    bool Accepts() const;
    // The user's gestures, forwarded when the control accepts them.
    void ForwardClick();
    void ForwardDblClick();
    void ForwardMouseMove();

    // True while the binder copies the model into the widget: widget signals then are not the user's.
    bool Applying() const { return applying_ > 0; }

    // Whether the widget takes the control's key gestures (WindowKeyboard::Attached decides, for each widget
    // made).
    void SetKeyGestures(bool on) { keyGestures_ = on; }
    bool KeyGestures() const { return keyGestures_; }

    // A container's child was bound under this binder's widget.
    virtual void ChildBound() {}
    // The background of what holds the widget changed colour: a widget that showed it as its own has to show
    // its own colour now.
    void BackgroundBeneathChanged();
    // The widget has become visible on the screen (itself, its container or its window shown).
    void Shown();
    // The window is about to be shown: a widget that will be visible in it does the fit it waits for now.
    void WindowShowing();

    // The windows' zoom (1 at 100 %), and the widget laid out again at a new one.
    double Zoom() const;
    void Rezoom();

  protected:
    class ApplyScope {
      public:
        explicit ApplyScope(ControlBinder& binder) : binder_(binder) { ++binder_.applying_; }
        ~ApplyScope() { --binder_.applying_; }
        ApplyScope(const ApplyScope&) = delete;
        ApplyScope& operator=(const ApplyScope&) = delete;

      private:
        ControlBinder& binder_;
    };

    // The control as its kind; only while Alive().
    template <class Kind = Control>
    Kind& ModelAs() const {
        return static_cast<Kind&>(*control_);
    }

    // The widget of the kind (null for a timer).
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Copies one property, while the control lives and has its widget.
    void Apply(Property property);
    // The kind's part of Apply; the base copies what every kind shares.
    virtual void ApplyProperty(Property property);
    void ApplyAll();
    // Measuring a caption to fit it into its control is the costly part of binding one, so a fit asked for
    // waits until ApplyAll has copied everything (it depends on several properties) and the widget is on
    // the screen (a hidden one may hold a text it never shows), and is then done once by Fit.
    void RequestFit();
    virtual void Fit() {}
    // Replaces the widget by a new one (a text box turning multi-line, a check box turning graphical).
    void Rebuild();

    virtual void ApplyGeometry();
    // Gives the widget a palette in the control's colours; a kind that draws its colours itself, or none,
    // takes them otherwise.
    virtual void ApplyColours();
    // For a kind that shows of its colours only its background, filled by Qt from its palette (a frame, a
    // picture box): a palette of its own only where that background is not the one it stands on.
    void ApplyBackColour();
    // The control's colours, for a kind that draws them itself.
    QColor ForeColour() const;
    virtual void ApplyFont();
    // The tooltip the widget shows: the control's own followed by its shortcut (WindowKeyboard::ToolTip).
    virtual QString ShownToolTip() const;

  private:
    // The widget of the kind under `parent`, named after its control.
    void MakeWidget(QWidget* parent);
    void ControlGone();

    Control* control_;
    WindowBinder* owner_;
    QPointer<QWidget> widget_;
    // The kind makes no widget (a timer): its properties are applied without one.
    bool widgetless_ = false;
    int applying_ = 0;
    bool applyingAll_ = false;
    bool fitPending_ = false;
    bool created_ = false;
    bool container_ = false;
    bool keyGestures_ = false;
    int waiting_ = 0;
    // The widget shows the background of what holds it, having the same colour (ApplyBackColour).
    bool backBeneath_ = false;
};

class WindowBinder {
  public:
    WindowBinder(QtBinding& binding, Window& window);
    ~WindowBinder();
    WindowBinder(const WindowBinder&) = delete;
    WindowBinder& operator=(const WindowBinder&) = delete;

    QtBinding& Binding() const { return *binding_; }
    Window* GetWindow() const { return window_; }
    // The window this binder was made for, also once it is gone (a key, never dereferenced then).
    const Window* GetWindowKey() const { return key_; }
    QWidget* Widget() const { return widget_; }

    // Binds the controls not bound yet.
    void SyncControls();
    // Deletes the binders of destroyed controls.
    void Sweep();

    ControlBinder* BinderOf(const Control* control) const;
    // The control's widget, made now if it has not been in view yet (null for a timer).
    QWidget* WidgetFor(const Control& control);
    // Gives widgets to the controls of containers that have come into view: after a container moved or was
    // shown, or the window changed its size.
    void RevealContainers();
    // A control without a widget yet moved: it may have come into view.
    void WaitingMoved(ControlBinder& binder);
    // The widget a control of this window goes into: its container's, or the window's.
    QWidget* ParentFor(const Control& control);
    // Puts the children of `parent` in the stacking order of their controls' ZOrder.
    void Restack(QWidget* parent);
    void ControlGone(ControlBinder* binder);

    // Lays the window and every control that has its widget out again at the zoom now in force.
    void Rezoom();

    // The user's close box.
    void CloseRequested();
    // The window system moved the window (placed it on showing, or the user dragged it).
    void Moved();
    void ForwardMouseMove();

    // Runs the ticks that fell while a handler or a modal box ran, or before the window first painted.
    void RunDeferredTicks();
    // The old platform painted a window before its timers ticked: shown, the window holds its timers' ticks
    // until it has painted once (the main window's panel slide, which its load starts, moved the panel's edge
    // into its first screen when the first tick came before the first paint).
    bool AwaitsFirstPaint() const;
    void Painted();
    void AddTimer(TimerBinder* timer) { timers_.push_back(timer); }
    void RemoveTimer(TimerBinder* timer);

    // The keyboard's way through the window and what a screen reader is told of it.
    WindowKeyboard& Keyboard() const { return *keyboard_; }
    WindowAccessibility& Accessibility() const { return *accessibility_; }
    // A control's widget was made (bound or rebuilt): its keys, its accessible name, its context menu.
    void ControlAttached(ControlBinder& binder);
    // The window's or a container's background changed colour while shown.
    void BackgroundChanged();

  private:
    void Apply(WindowProperty property);
    void ApplyGeometry();
    void ApplyFlags();
    ControlBinder* Bind(Control& control);
    QRect ViewOf(const ControlBinder& container) const;
    // Whether a control of `container` is in view, so that it gets its widget now: shown in the model and
    // inside the part of the container in view.
    bool InViewOf(const ControlBinder& container, const ControlBinder& child) const;
    // Whether a control gets its widget now: shown, and in view of its container if it has one. A hidden
    // control costs nothing until it is shown (the window's hidden lists and cells).
    bool InView(const ControlBinder& binder) const;
    void Create(ControlBinder& binder);
    // Gives widgets to the controls of `container` that are in view (`evenOutOfView`: all it holds).
    void RevealChildren(ControlBinder& container, bool evenOutOfView = false);
    // Makes the widget whether in view or not, with the containers it goes into and what they hold.
    void Realize(ControlBinder& binder);
    void WindowGone();

    QtBinding* binding_;
    Window* window_;
    const Window* key_;
    QPointer<QWidget> widget_;
    std::vector<TimerBinder*> timers_;
    std::unique_ptr<WindowKeyboard> keyboard_;
    std::unique_ptr<WindowAccessibility> accessibility_;
    std::vector<std::unique_ptr<ControlBinder>> binders_;
    std::unordered_map<const Control*, ControlBinder*> byControl_;
    bool placed_ = false;
    bool painted_ = false;
    bool sweepPending_ = false;
    int applying_ = 0;
};

std::unique_ptr<ControlBinder> MakeControlBinder(WindowBinder& owner, Control& control);

}  // namespace zanbarud
