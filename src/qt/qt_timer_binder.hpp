#pragma once

// Timer: the interval stays the control's; Qt drives it no faster than once a frame, as the old platform's
// practical rate was, so a slide is seen and smooth. A tick that falls while a handler or a modal box runs
// waits until it returns, one that falls before its window's first paint until it has painted. Internal to
// the Qt layer.

#include <QTimer>

#include "platform/controls.hpp"
#include "qt/qt_binders.hpp"

namespace zanbarud {

class TimerBinder : public ControlBinder {
  public:
    static constexpr int kFastestIntervalMs = 16;

    TimerBinder(WindowBinder& owner, Timer& timer);
    ~TimerBinder() override;

    // The tick that fell while ticks had to wait, if one did.
    void RunDeferred();

  protected:
    QWidget* CreateWidget(QWidget*) override { return nullptr; }
    void ApplyProperty(Property property) override;

  private:
    void Fire();

    QTimer qtTimer_;
    bool pending_ = false;
};

}  // namespace zanbarud
