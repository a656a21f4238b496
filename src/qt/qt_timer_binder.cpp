#include "qt/qt_timer_binder.hpp"

#include <algorithm>

#include "qt/qt_binding.hpp"

namespace zanbarud {

TimerBinder::TimerBinder(WindowBinder& owner, Timer& timer) : ControlBinder(owner, timer) {
    owner.AddTimer(this);
    QObject::connect(&qtTimer_, &QTimer::timeout, &qtTimer_, [this] { Fire(); });
}

TimerBinder::~TimerBinder() { Owner().RemoveTimer(this); }

void TimerBinder::RunDeferred() {
    if (!pending_) return;
    pending_ = false;
    if (Alive()) ModelAs<Timer>().Tick();
}

void TimerBinder::ApplyProperty(Property property) {
    if (property != Property::Enabled && property != Property::Interval) return;
    const Timer& timer = ModelAs<Timer>();
    const bool running = timer.Enabled() && timer.Interval() > 0;
    if (!running) {
        qtTimer_.stop();
        pending_ = false;
        return;
    }
    const int interval = std::max(kFastestIntervalMs, timer.Interval());
    if (!qtTimer_.isActive() || qtTimer_.interval() != interval) qtTimer_.start(interval);
}

void TimerBinder::Fire() {
    if (!Alive()) {
        qtTimer_.stop();
        return;
    }
    if (Owner().AwaitsFirstPaint()) {
        pending_ = true;
        return;
    }
    QtBinding& binding = Owner().Binding();
    if (!binding.AcceptsTick()) {
        pending_ = true;
        binding.DeferTick();
        return;
    }
    pending_ = false;
    ModelAs<Timer>().Tick();
}

}  // namespace zanbarud
