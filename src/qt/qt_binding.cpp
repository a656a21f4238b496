#include "qt/qt_binding.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "qt/qt_binders.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_style.hpp"

namespace zanbarud {

QtBinding::QtBinding(Application& app) : app_(&app), context_(std::make_unique<QObject>()) {
    // The windows centre themselves on the screen the model is told of.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        app.SetScreenWidth(screen->availableGeometry().width() * 15.0);
        app.SetScreenHeight(screen->availableGeometry().height() * 15.0);
    }
    app.SetTextMeasure(textMeasure_);
    app.OnIdle = [this] { Idle(); };
    app.OnZoom = [this] { Rezoom(); };
    if (Zoom() != lookZoom_) {
        lookZoom_ = Zoom();
        ZoomProgramLook(lookZoom_);
    }
    SetModalEndHook([this] { QueueDeferredTicks(); });
    Sync();
}

QtBinding::~QtBinding() { Release(); }

void QtBinding::Release() {
    if (released_) return;
    released_ = true;
    SetModalEndHook(nullptr);
    app_->OnIdle = nullptr;
    app_->OnZoom = nullptr;
    // The style and the font are the process's: the next binding starts from 100 %.
    if (lookZoom_ != 1) ZoomProgramLook(1);
    app_->ResetTextMeasure();
    windows_.clear();
    gone_.clear();
}

void QtBinding::Sync() {
    if (released_) return;
    // Binding copies state and runs no handler, but a window's geometry change could in principle come back
    // here through OnIdle; one pass at a time.
    if (syncing_) return;
    syncing_ = true;
    for (Window* window : app_->Windows()) {
        auto found = windows_.find(window);
        if (found == windows_.end()) {
            found = windows_.emplace(window, std::make_unique<WindowBinder>(*this, *window)).first;
        }
        found->second->SyncControls();
    }
    syncing_ = false;
}

QWidget* QtBinding::WidgetOf(const Window& window) const {
    const auto found = windows_.find(&window);
    return found == windows_.end() ? nullptr : found->second->Widget();
}

QWidget* QtBinding::WidgetOf(const Control& control) const {
    const auto found = windows_.find(&control.OwnerWindow());
    if (found == windows_.end()) return nullptr;
    // A control of a container that has not been in view yet gets its widget now.
    return found->second->WidgetFor(control);
}

bool QtBinding::AcceptsGesture(const Control& control) const {
    return !app_->Busy() && ModalDepth() == 0 && app_->AcceptsInput(control);
}

bool QtBinding::AcceptsGesture(const Window& window) const {
    return !app_->Busy() && ModalDepth() == 0 && app_->AcceptsInput(window);
}

bool QtBinding::AcceptsTick() const { return !app_->Busy() && ModalDepth() == 0; }

// Nothing is queued yet: the handler or box that is running reports its end (OnIdle, the modal hook).
void QtBinding::DeferTick() { deferred_ = true; }

void QtBinding::Rezoom() {
    lookZoom_ = Zoom();
    ZoomProgramLook(lookZoom_);
    for (auto& [window, binder] : windows_) {
        (void)window;
        binder->Rezoom();
    }
}

void QtBinding::Idle() {
    Sync();
    QueueDeferredTicks();
}

void QtBinding::QueueDeferredTicks() {
    if (!deferred_ || ticksQueued_) return;
    ticksQueued_ = true;
    // Not from inside the handler that just ended: the deferred ticks are events of their own.
    QTimer::singleShot(0, context_.get(), [this] { RunDeferredTicks(); });
}

void QtBinding::RunDeferredTicks() {
    ticksQueued_ = false;
    if (app_->Busy() || ModalDepth() > 0) return;
    deferred_ = false;
    // A copy: a tick may destroy windows (their binders stay until the sweep).
    std::vector<WindowBinder*> binders;
    binders.reserve(windows_.size());
    for (auto& [window, binder] : windows_) {
        (void)window;
        binders.push_back(binder.get());
    }
    for (WindowBinder* binder : binders) binder->RunDeferredTicks();
}

void QtBinding::WindowGone(WindowBinder* binder) {
    const auto found = windows_.find(binder->GetWindowKey());
    if (found == windows_.end()) return;
    gone_.push_back(std::move(found->second));
    windows_.erase(found);
    ScheduleSweep();
}

void QtBinding::ScheduleSweep() {
    if (sweepQueued_) return;
    sweepQueued_ = true;
    // Binders are deleted once the event that destroyed their windows has returned: one of them may be on the
    // call stack still (a back button that unloads its own window).
    QTimer::singleShot(0, context_.get(), [this] { Sweep(); });
}

void QtBinding::Sweep() {
    sweepQueued_ = false;
    gone_.clear();
    for (auto& [window, binder] : windows_) {
        (void)window;
        binder->Sweep();
    }
}

}  // namespace zanbarud
