/*
 * Draws a ring around the focused control, as a child widget laid over the window. A focus change
 * in the application reaches Follow, which finds the control and moves the event filters to it and
 * its containers. Events from those widgets then lead to Place, which fits the ring to the control
 * again or hides it.
 */
#include "qt/qt_focus_mark.hpp"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "qt/qt_text.hpp"
#include "ui/focus_mark.hpp"

namespace zanbarud {
namespace {

// The control a focused widget belongs to: a drop-down's edit line and a list's viewport stand for their
// control, whose widget carries the control's name.
QWidget* ControlWidget(QWidget* focus, const QWidget& window) {
    for (QWidget* widget = focus; widget != nullptr && widget != &window; widget = widget->parentWidget()) {
        // Names starting with qt_ belong to Qt's inner widgets, such as a scroll area's viewport,
        // so the walk goes on to the parent.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            return widget;
    }
    return nullptr;
}

}  // namespace

FocusMark::FocusMark(QWidget& window, std::function<double()> zoom)
    : QWidget(&window), zoom_(std::move(zoom)) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != nullptr && now->window() == this->window()) {
            Follow(now);
        } else if (now == nullptr && old != nullptr && old->window() == this->window()) {
            hide();
        }
    });
}

int FocusMark::Width() const { return ZoomedPixels(kFocusMarkWidth, zoom_()); }

// Distance from the control's edge to the ring's outer edge: a width of 2 and a gap of 1 give 3.
int FocusMark::Reach() const { return Width() + ZoomedPixels(kFocusMarkGap, zoom_()); }

void FocusMark::Raise() {
    if (isVisible()) raise();
}

void FocusMark::Follow(QWidget* focus) {
    QWidget* target = ControlWidget(focus, *window());
    // The filters are already in place for this control, so only the position needs refreshing.
    if (target == target_) {
        Place();
        return;
    }
    // The target and its containers tell when the target moves, resizes, hides or goes.
    for (QWidget* widget = target_; widget != nullptr && widget != window(); widget = widget->parentWidget())
        widget->removeEventFilter(this);
    // Set between the two loops, since the first needs the old control to find the filters to
    // remove.
    target_ = target;
    for (QWidget* widget = target_; widget != nullptr && widget != window(); widget = widget->parentWidget())
        widget->installEventFilter(this);
    Place();
}

void FocusMark::Place() {
    QWidget* top = window();
    // The target reads as null once its widget is destroyed. The window's focus widget is looked
    // up afresh, so the ring does not stay on a control that has lost the focus to another one.
    if (target_ == nullptr || !target_->isVisible() || top->focusWidget() == nullptr ||
        ControlWidget(top->focusWidget(), *top) != target_) {
        hide();
        return;
    }
    const QRect area(target_->mapTo(top, QPoint(0, 0)), target_->size());
    const int reach = Reach();
    // With a reach of 3, a control at (10, 20) sized 100 by 30 gets a mark at (7, 17) sized 106 by
    // 36.
    setGeometry(area.adjusted(-reach, -reach, reach, reach));
    show();
    raise();
    update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusOut:
            Place();
            break;
        default:
            break;
    }
    // The events are only observed: the base class returns false, so they still reach the control.
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = ToQColor(kFocusMarkColour);
    const QRect outer = rect();
    const int w = Width();
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    // QRect's bottom() is the last row inside, hence the + 1: in a height of 36 with a width of 2,
    // the band covers rows 34 and 35. The right band works the same way.
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
}

}  // namespace zanbarud
