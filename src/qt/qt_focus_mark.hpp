#pragma once

#include <QPointer>
#include <QWidget>

namespace zanbarud {

// The focus mark of one window (ui/focus_mark.hpp): drawn over the window's controls around the control that
// has the focus, following it as it moves (a panel sliding in) and gone while no control of the window has
// the focus. It takes no mouse and no focus.
class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget& window);

    // Puts the mark back on top after the window restacked its controls.
    void Raise();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Follow(QWidget* focus);
    void Place();

    QPointer<QWidget> target_;
};

}  // namespace zanbarud
