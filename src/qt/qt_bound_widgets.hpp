#pragma once

// What the widgets of the control binders share. Internal to the Qt layer.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStringList>
#include <utility>

#include "platform/controls.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

// A widget bound to its control forwards the pointer moving over it to the control and keeps the move from
// reaching the container, which would take it for the bare background. A key pressed on it (or passed up to
// it) is first the control's gesture, before the widget's own handling: here rather than in an event filter
// of each widget, through which every event to the widget would go.

template <class Base>
class Bound : public Base {
  public:
    template <class... Args>
    explicit Bound(ControlBinder& binder, Args&&... args)
        : Base(std::forward<Args>(args)...), binder_(binder) {}

  protected:
    bool event(QEvent* event) override {
        // The widget the binder has now: one being replaced (Rebuild) no longer takes gestures.
        if (event->type() == QEvent::KeyPress && binder_.KeyGestures() && binder_.Widget() == this &&
            PressKeyGesture(binder_, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return Base::event(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Base::mouseMoveEvent(event);
        event->accept();
        binder_.ForwardMouseMove();
    }
    void showEvent(QShowEvent* event) override {
        Base::showEvent(event);
        binder_.Shown();
    }
    ControlBinder& binder_;
};

// A click is a press and a release inside the widget; the second press of a double click is a double click,
// not a second click.
template <class Base>
class Clickable : public Bound<Base> {
  public:
    using Bound<Base>::Bound;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        event->accept();
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        event->accept();
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->pos());
        pressed_ = false;
        if (click) this->binder_.ForwardClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = false;
        if (event->button() == Qt::LeftButton) this->binder_.ForwardDblClick();
    }

  private:
    bool pressed_ = false;
};

inline Qt::Alignment HorizontalAlignment(Alignment alignment) {
    // Absolute: under the right-to-left layout Qt would otherwise swap left and right.
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft | Qt::AlignAbsolute;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            break;
    }
    return Qt::AlignRight | Qt::AlignAbsolute;
}

// The entries of a list or a drop-down, for refilling its widget at once.
inline QStringList EntryTexts(const ListControl& list) {
    QStringList items;
    items.reserve(list.ListCount());
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(ToQString(list.List(i)));
    return items;
}

}  // namespace zanbarud
