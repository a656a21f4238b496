#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace zanbarud {

// The focus mark of one window (ui/focus_mark.hpp): drawn over the window's controls around the control that
// has the focus, following it as it moves (a panel sliding in) and gone while no control of the window has
// the focus. It takes no mouse and no focus.
class FocusMark : public QWidget {
  public:
    // `zoom` tells the windows' zoom, which the ring's width and gap grow with.
    FocusMark(QWidget& window, std::function<double()> zoom);

    // Puts the mark back on top after the window restacked its controls.
    void Raise();
    // The window was laid out at a new zoom.
    void Rezoomed() { Place(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Follow(QWidget* focus);
    void Place();

    int Width() const;
    int Reach() const;

    QPointer<QWidget> target_;
    std::function<double()> zoom_;
};

}  // namespace zanbarud
