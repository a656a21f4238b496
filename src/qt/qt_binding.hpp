#pragma once

#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/application.hpp"
#include "platform/window.hpp"
#include "qt/qt_text_measure.hpp"

class QWidget;

namespace zanbarud {

class WindowBinder;
class TimerBinder;

// Mirrors every window of an application and every control of those windows into Qt widgets, and forwards
// the user's own gestures back to the controls. It holds no figures and makes no decisions: the windows do.
//
// Windows and controls are picked up when the binding is made, on Sync, and after every event (the
// application's OnIdle), so windows created while a handler runs are shown when it returns. A control or
// window that is destroyed takes its widget with it.
class QtBinding {
  public:
    explicit QtBinding(Application& app);
    ~QtBinding();
    QtBinding(const QtBinding&) = delete;
    QtBinding& operator=(const QtBinding&) = delete;

    // Binds what is not bound yet.
    void Sync();

    // Lets every window's widgets go, and binds nothing more. At the end of the program, before it takes its
    // windows down: their controls then go with no widget to hide one by one.
    void Release();

    Application& App() const { return *app_; }

    // The zoom every window is shown at (1 at 100 %): geometry, faces, lines and pictures grow with it.
    double Zoom() const { return app_->ZoomPercent() / 100.0; }

    // The top-level widget of a window, or null while it is not bound.
    QWidget* WidgetOf(const Window& window) const;
    // The widget of a control (null for a timer or an unbound control). A control inside a container that
    // has not been in view yet gets its widget on this call.
    QWidget* WidgetOf(const Control& control) const;

    // Whether a user gesture may reach the control now: the control model's rule, and no handler or modal
    // box running (their nested event loops must not run a second event).
    bool AcceptsGesture(const Control& control) const;
    bool AcceptsGesture(const Window& window) const;

    // Timers: a tick that falls while a handler or a modal box runs waits until it returns (DeferTick
    // notes that one waits; the end of the handler or box runs it).
    bool AcceptsTick() const;
    void DeferTick();

    // Internal: the window binder of a window that is gone asks to be deleted once the event returns.
    void WindowGone(WindowBinder* binder);
    void ScheduleSweep();

  private:
    void Idle();
    void Rezoom();
    void QueueDeferredTicks();
    void RunDeferredTicks();
    void Sweep();

    Application* app_;
    // The windows that size cells to their texts measure them as the labels draw them.
    QtTextMeasure textMeasure_;
    std::unordered_map<const Window*, std::unique_ptr<WindowBinder>> windows_;
    std::vector<std::unique_ptr<WindowBinder>> gone_;
    // Context of the queued calls, so none runs after the binding is gone.
    std::unique_ptr<QObject> context_;
    bool sweepQueued_ = false;
    bool ticksQueued_ = false;
    bool deferred_ = false;
    bool syncing_ = false;
    bool released_ = false;
    // The zoom the program's style and font were last given; they are the whole program's.
    double lookZoom_ = 1;
};

}  // namespace zanbarud
