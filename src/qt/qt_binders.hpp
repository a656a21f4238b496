#pragma once

// The binders behind QtBinding: one per window, one per control. Internal to the Qt layer.

#include <QPointer>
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

// Tells a binder that its control (or window) is being destroyed: the observer slot holds the only copy,
// so the token dies with the control.
struct LifeToken {
    std::function<void()> gone;
    ~LifeToken() {
        if (gone) gone();
    }
};

class ControlBinder {
  public:
    ControlBinder(WindowBinder& owner, Control& control);
    virtual ~ControlBinder();
    ControlBinder(const ControlBinder&) = delete;
    ControlBinder& operator=(const ControlBinder&) = delete;

    // Starts observing the control, then creates the widget under `parent` and copies the whole state.
    void Attach(QWidget* parent);
    // The two halves of Attach: a control inside a container that has not come into view yet is observed
    // (so that it is known, and its destruction too) but gets its widget only when the container shows.
    void Observe();
    void Create(QWidget* parent);
    bool Created() const { return created_; }

    Control* GetControl() const { return control_; }
    bool Alive() const { return control_ != nullptr; }
    QWidget* Widget() const { return widget_; }
    WindowBinder& Owner() const { return *owner_; }

    // A container's children get widgets once the container has been in view: shown in the model, and its
    // widget meeting its parent's area. Until then they cost nothing (a panel waiting off the window's edge).
    void MarkContainer() { container_ = true; }
    bool IsContainer() const { return container_; }
    bool InView() const;
    bool Open() const { return open_; }
    void SetOpen() { open_ = true; }

    // Whether a gesture may reach the control now.
    bool Accepts() const;
    // The user's gestures, forwarded when the control accepts them.
    void ForwardClick();
    void ForwardDblClick();
    void ForwardMouseMove();

    // True while the binder copies the model into the widget: widget signals then are not the user's.
    bool Applying() const { return applying_ > 0; }

    // A container's child was bound under this binder's widget.
    virtual void ChildBound() {}
    // The widget has become visible on the screen (itself, its container or its window shown).
    virtual void Shown() {}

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

    // The widget of the kind (null for a timer).
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Copies one property; the base handles what every kind shares.
    virtual void Apply(Property property);
    void ApplyAll();
    // True while ApplyAll copies everything: work that depends on several properties waits for AppliedAll.
    bool ApplyingAll() const { return applyingAll_; }
    virtual void AppliedAll() {}
    // Replaces the widget by a new one (a text box turning multi-line, a check box turning graphical).
    void Rebuild();

    virtual void ApplyGeometry();
    virtual void ApplyColours();
    virtual void ApplyFont();

    Control* control_;

  private:
    void ControlGone();

    WindowBinder* owner_;
    QPointer<QWidget> widget_;
    // Weak: the observer slot holds the token, so that it dies with the control.
    std::weak_ptr<LifeToken> token_;
    int applying_ = 0;
    bool applyingAll_ = false;
    bool created_ = false;
    bool container_ = false;
    bool open_ = false;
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
    // The control's widget, made now if its container has not been in view yet (null for a timer).
    QWidget* WidgetFor(const Control& control);
    // Gives widgets to the children of containers that have come into view.
    void RevealContainers();
    // The widget a control of this window goes into: its container's, or the window's.
    QWidget* ParentFor(const Control& control);
    // Puts the children of `parent` in the stacking order of their controls' ZOrder.
    void Restack(QWidget* parent);
    void ControlGone(ControlBinder* binder);

    // The user's close box.
    void CloseRequested();
    void ForwardMouseMove();

    // Runs the ticks that fell while a handler or a modal box ran.
    void RunDeferredTicks();
    void AddTimer(TimerBinder* timer) { timers_.push_back(timer); }
    void RemoveTimer(TimerBinder* timer);

    // The list boxes of one control array scroll together: they show the same rows.
    void ScrollSiblings(ControlBinder& source, int topRow);

    // The keyboard's way through the window and what a screen reader is told of it.
    WindowKeyboard& Keyboard() const { return *keyboard_; }
    WindowAccessibility& Accessibility() const { return *accessibility_; }
    // A control's widget was made (bound or rebuilt): its keys, its accessible name, its context menu.
    void ControlAttached(ControlBinder& binder);

  private:
    void Apply(WindowProperty property);
    void ApplyGeometry();
    void ApplyFlags();
    ControlBinder* Bind(Control& control);
    // Whether the children of `container` (null: the window) get their widgets now.
    bool ShowsChildren(ControlBinder* container);
    void Create(ControlBinder& binder);
    void OpenContainer(ControlBinder& container);
    void Realize(ControlBinder& binder);
    void WindowGone();

    QtBinding* binding_;
    Window* window_;
    const Window* key_;
    QPointer<QWidget> widget_;
    std::vector<TimerBinder*> timers_;
    std::unique_ptr<WindowKeyboard> keyboard_;
    std::unique_ptr<WindowAccessibility> accessibility_;
    std::weak_ptr<LifeToken> token_;
    std::vector<std::unique_ptr<ControlBinder>> binders_;
    std::unordered_map<const Control*, ControlBinder*> byControl_;
    bool placed_ = false;
    bool sweepPending_ = false;
    int applying_ = 0;
};

std::unique_ptr<ControlBinder> MakeControlBinder(WindowBinder& owner, Control& control);

}  // namespace zanbarud
