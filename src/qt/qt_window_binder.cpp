#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_table_menu.hpp"
#include "qt/qt_text.hpp"
#include "qt/qt_timer_binder.hpp"

namespace zanbarud {

namespace {

// A window's Width and Height are its size as the layout was designed: the client area is smaller by the
// fixed single border, 75 twips (5 pixels) across both sides. The title bar is not counted — the main
// window's right-hand panel, 7095 twips high, fills a window 7170 high, as its 5700-twip width fills the 5775
// of the narrow layout — so the window manager's title bar comes on top of it. The client area is rounded as
// the controls' edges are, so that a zoomed panel that fills it still ends on its edge.
constexpr double kBorderTwipsBothSides = 75;

class FormWidget : public QWidget {
  public:
    explicit FormWidget(WindowBinder& binder) : QWidget(nullptr, Qt::Window), binder_(binder) {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The window decides: it may refuse, and it hides itself when it closes.
        event->ignore();
        binder_.CloseRequested();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QWidget::mouseMoveEvent(event);
        binder_.ForwardMouseMove();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        binder_.Moved();
    }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        binder_.Painted();
    }
    // Tab and Shift+Tab from any control of the window end here.
    bool focusNextPrevChild(bool next) override { return binder_.Keyboard().MoveFocus(next); }

  private:
    WindowBinder& binder_;
};

// Raising `stacked`, the widgets of the controls in one parent in their controls' order, one after the other
// puts them over the parent's other children in that order. The first of them that is not yet where that
// leaves it, and all after it, are raised; those before it stay, so that an order already right raises
// nothing (each raise was an event and a repaint of the widget). `over` is left out: the focus mark goes
// back on top afterwards.
std::size_t FirstOutOfPlace(const QWidget& parent, const std::vector<QWidget*>& stacked,
                            const QWidget* over) {
    if (stacked.empty()) return 0;
    std::vector<const QObject*> controls(stacked.begin(), stacked.end());
    std::sort(controls.begin(), controls.end());
    // Bottom first: from the lowest of them on, every widget must be one of them, and the head of `stacked`
    // found in its order stays.
    std::size_t kept = 0;
    for (const QObject* child : parent.children()) {
        if (!child->isWidgetType() || child == over) continue;
        if (kept == 0) {
            if (child == stacked.front()) kept = 1;
            continue;
        }
        if (!std::binary_search(controls.begin(), controls.end(), child)) return 0;
        if (kept < stacked.size() && child == stacked[kept]) ++kept;
    }
    return kept;
}

bool HasTitleBar(const Window& window) { return window.ControlBox() || !window.Caption().empty(); }

}  // namespace

WindowBinder::WindowBinder(QtBinding& binding, Window& window)
    : binding_(&binding), window_(&window), key_(&window) {
    widget_ = new FormWidget(*this);
    widget_->setObjectName(ToQString(window.Name()));
    // Before any control gets its widget: each one is prepared for the keyboard and the screen reader.
    keyboard_ = std::make_unique<WindowKeyboard>(*this);
    accessibility_ = std::make_unique<WindowAccessibility>(*this);
    window.SetObserver([this](Window&, WindowProperty property) { Apply(property); },
                       [this] { WindowGone(); });
    ++applying_;
    Apply(WindowProperty::Style);
    Apply(WindowProperty::Caption);
    Apply(WindowProperty::BackColor);
    Apply(WindowProperty::Geometry);
    --applying_;
    SyncControls();
    Apply(WindowProperty::Visible);
}

WindowBinder::~WindowBinder() {
    if (window_) window_->SetObserver(nullptr);
    // The window's widget first, and every control's with it: deleted one at a time, each control's widget
    // would leave its parent on its own.
    delete widget_.data();
    binders_.clear();
}

void WindowBinder::WindowGone() {
    window_ = nullptr;
    if (widget_) widget_->hide();
    binding_->WindowGone(this);
}

ControlBinder* WindowBinder::BinderOf(const Control* control) const {
    const auto found = byControl_.find(control);
    return found == byControl_.end() ? nullptr : found->second;
}

QWidget* WindowBinder::ParentFor(const Control& control) {
    if (Control* container = control.Container()) {
        ControlBinder* binder = BinderOf(container);
        if (binder == nullptr) binder = Bind(*container);
        if (binder != nullptr && binder->Widget() != nullptr) return binder->Widget();
    }
    return widget_;
}

QWidget* WindowBinder::WidgetFor(const Control& control) {
    ControlBinder* binder = BinderOf(&control);
    if (binder == nullptr) return nullptr;
    if (!binder->Created()) Realize(*binder);
    return binder->Widget();
}

void WindowBinder::Realize(ControlBinder& binder) {
    Control* container = binder.Alive() ? binder.GetControl()->Container() : nullptr;
    ControlBinder* containerBinder = container != nullptr ? BinderOf(container) : nullptr;
    if (containerBinder == nullptr) {
        Create(binder);
        return;
    }
    // The containers from the outside in, each with all it holds, in their order: a heading and the field it
    // names are made together, whatever is in view.
    if (!containerBinder->Created()) Realize(*containerBinder);
    RevealChildren(*containerBinder, true);
}

// The part of a container where its controls are in view; empty while it is hidden or out of view.
QRect WindowBinder::ViewOf(const ControlBinder& container) const {
    const QWidget* widget = container.Widget();
    if (!container.Created() || widget == nullptr || !container.Alive() ||
        !container.GetControl()->Visible()) {
        return {};
    }
    return VisibleArea(*widget);
}

bool WindowBinder::InViewOf(const ControlBinder& container, const ControlBinder& child) const {
    return child.Alive() && child.GetControl()->Visible() && child.Area().intersects(ViewOf(container));
}

bool WindowBinder::InView(const ControlBinder& binder) const {
    const Control* control = binder.GetControl();
    if (control == nullptr) return false;
    // A timer has no widget and runs wherever it is.
    if (control->Kind() == ControlKind::Timer) return true;
    const Control* container = control->Container();
    if (container == nullptr) return control->Visible();
    const ControlBinder* containerBinder = BinderOf(container);
    return containerBinder != nullptr && InViewOf(*containerBinder, binder);
}

void WindowBinder::Create(ControlBinder& binder) {
    Control* control = binder.GetControl();
    if (control == nullptr || binder.Created()) return;
    binder.Create(ParentFor(*control));
    if (binder.IsContainer()) {
        binder.ChildBound();
        RevealChildren(binder);
    }
    if (Control* container = control->Container()) {
        if (ControlBinder* containerBinder = BinderOf(container)) {
            containerBinder->ChildMade();
            containerBinder->ChildBound();
        }
    }
}

void WindowBinder::RevealChildren(ControlBinder& container, bool evenOutOfView) {
    // Every move of a container reveals its controls again (each step of a panel's slide): one whose controls
    // all have their widgets has nothing to look for.
    if (!container.ChildrenWaiting()) return;
    const Control* control = container.GetControl();
    const QRect view = evenOutOfView ? QRect() : ViewOf(container);
    if (control == nullptr || (!evenOutOfView && view.isEmpty())) return;
    // By position: creating a child adds no binder, but a child that is a container shows its own in turn.
    bool created = false;
    for (std::size_t i = 0; i < binders_.size(); ++i) {
        ControlBinder& child = *binders_[i];
        if (!child.Alive() || child.Created() || child.GetControl()->Container() != control) continue;
        if (!evenOutOfView && (!child.GetControl()->Visible() || !child.Area().intersects(view))) continue;
        Create(child);
        created = true;
    }
    if (created) Restack(container.Widget());
}

void WindowBinder::RevealContainers() {
    for (std::size_t i = 0; i < binders_.size(); ++i) {
        ControlBinder& binder = *binders_[i];
        if (binder.Alive() && binder.IsContainer() && binder.Created()) RevealChildren(binder);
    }
}

void WindowBinder::WaitingMoved(ControlBinder& binder) {
    if (!InView(binder)) return;
    Create(binder);
    if (binder.Widget() != nullptr) Restack(binder.Widget()->parentWidget());
    keyboard_->UpdateTabOrder();
}

void WindowBinder::SyncControls() {
    if (window_ == nullptr || widget_ == nullptr) return;
    const std::vector<Control*>& controls = window_->Controls();
    if (controls.size() == byControl_.size()) return;
    std::vector<QWidget*> parents;
    // A copy: binding runs no handler, but it is cheap insurance against the list changing under us.
    const std::vector<Control*> snapshot = controls;
    for (Control* control : snapshot) {
        if (BinderOf(control) != nullptr) continue;
        ControlBinder* binder = Bind(*control);
        if (binder != nullptr && binder->Widget() != nullptr)
            parents.push_back(binder->Widget()->parentWidget());
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (QWidget* parent : parents) Restack(parent);
    keyboard_->UpdateTabOrder();
}

void WindowBinder::BackgroundChanged() {
    // A container comes before what it holds.
    for (std::size_t i = 0; i < binders_.size(); ++i) binders_[i]->BackgroundBeneathChanged();
}

void WindowBinder::ControlAttached(ControlBinder& binder) {
    keyboard_->Attached(binder);
    accessibility_->Attached(binder);
    AttachTableMenu(binder);
}

ControlBinder* WindowBinder::Bind(Control& control) {
    if (ControlBinder* existing = BinderOf(&control)) return existing;
    ControlBinder* containerBinder = nullptr;
    if (Control* container = control.Container()) {
        containerBinder = Bind(*container);
        containerBinder->MarkContainer();
    }
    std::unique_ptr<ControlBinder> binder = MakeControlBinder(*this, control);
    ControlBinder* raw = binder.get();
    byControl_[&control] = raw;
    binders_.push_back(std::move(binder));
    if (containerBinder != nullptr) containerBinder->ChildWaiting();
    raw->Observe();
    if (InView(*raw)) Create(*raw);
    return raw;
}

void WindowBinder::Restack(QWidget* parent) {
    if (parent == nullptr) return;
    std::vector<ControlBinder*> siblings;
    for (const auto& binder : binders_) {
        if (binder->Alive() && binder->Widget() != nullptr && binder->Widget()->parentWidget() == parent) {
            siblings.push_back(binder.get());
        }
    }
    std::stable_sort(siblings.begin(), siblings.end(), [](const ControlBinder* a, const ControlBinder* b) {
        return a->GetControl()->ZOrder() < b->GetControl()->ZOrder();
    });
    std::vector<QWidget*> stacked;
    stacked.reserve(siblings.size());
    for (ControlBinder* binder : siblings) stacked.push_back(binder->Widget());
    for (std::size_t i = FirstOutOfPlace(*parent, stacked, keyboard_->Mark()); i < stacked.size(); ++i)
        stacked[i]->raise();
    if (parent == widget_) keyboard_->Restacked();
}

void WindowBinder::ControlGone(ControlBinder* binder) {
    for (auto it = byControl_.begin(); it != byControl_.end(); ++it) {
        if (it->second == binder) {
            byControl_.erase(it);
            break;
        }
    }
    binding_->ScheduleSweep();
}

void WindowBinder::Sweep() {
    std::erase_if(binders_, [](const std::unique_ptr<ControlBinder>& binder) { return !binder->Alive(); });
}

void WindowBinder::RemoveTimer(TimerBinder* timer) { std::erase(timers_, timer); }

bool WindowBinder::AwaitsFirstPaint() const {
    return !painted_ && widget_ != nullptr && widget_->isVisible();
}

void WindowBinder::Painted() {
    if (painted_) return;
    painted_ = true;
    // After the paint, not inside it.
    QTimer::singleShot(0, widget_, [this] { RunDeferredTicks(); });
}

void WindowBinder::RunDeferredTicks() {
    // A copy: a tick may destroy windows and timers (their binders stay until the sweep).
    const std::vector<TimerBinder*> timers = timers_;
    for (TimerBinder* timer : timers) {
        if (!Binding().AcceptsTick()) return;
        timer->RunDeferred();
    }
}

void WindowBinder::CloseRequested() {
    if (window_ == nullptr || !binding_->AcceptsGesture(*window_)) return;
    window_->RequestClose();
}

void WindowBinder::Moved() {
    // Only a shown window stands anywhere; a hidden one's position is the one it is to be shown at.
    if (window_ == nullptr || widget_ == nullptr || !widget_->isVisible()) return;
    // In the window's own twips, which the zoom enlarges (Application::ScreenWidth).
    const QPoint at = widget_->pos();
    const double zoom = binding_->Zoom();
    window_->PlacedAt(at.x() * 15.0 / zoom, at.y() * 15.0 / zoom);
}

void WindowBinder::ForwardMouseMove() {
    if (window_ == nullptr || applying_ > 0 || !binding_->AcceptsGesture(*window_)) return;
    window_->MouseMove();
}

void WindowBinder::ApplyGeometry() {
    if (window_ == nullptr) return;
    const double zoom = binding_->Zoom();
    const int border = Pixels(kBorderTwipsBothSides, zoom);
    const int width = std::max(1, Pixels(window_->Width() - kBorderTwipsBothSides, zoom));
    const int height = std::max(1, Pixels(window_->Height() - kBorderTwipsBothSides, zoom));
    widget_->setFixedSize(width, height);
    // The windows place themselves on the screen as they measure it at the zoom (Application::ScreenWidth).
    int left = Pixels(window_->Left(), zoom);
    int top = Pixels(window_->Top(), zoom);
    // An edge the window never placed is centred on the screen, as a new window of the old platform was (the
    // main window places itself across only).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (window_->Left() == 0) left = area.x() + (area.width() - width - border) / 2;
        if (window_->Top() == 0) top = area.y() + std::max(0, (area.height() - height - border) / 2);
    }
    widget_->move(left, top);
    // A container that lay beyond a narrower window's edge may be in view now.
    RevealContainers();
}

void WindowBinder::Rezoom() {
    if (window_ == nullptr || widget_ == nullptr) return;
    ++applying_;
    ApplyGeometry();
    for (std::size_t i = 0; i < binders_.size(); ++i) {
        ControlBinder& binder = *binders_[i];
        if (binder.Alive() && binder.Created()) binder.Rezoom();
    }
    // The controls that come into view at the new size get their widgets, at the new zoom.
    RevealContainers();
    keyboard_->Rezoomed();
    --applying_;
}

void WindowBinder::ApplyFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (HasTitleBar(*window_)) flags |= Qt::WindowTitleHint;
    if (window_->ControlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (widget_->windowFlags() == flags) return;
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags);  // hides the widget
    if (shown) widget_->show();
}

void WindowBinder::Apply(WindowProperty property) {
    if (window_ == nullptr || widget_ == nullptr) return;
    ++applying_;
    switch (property) {
        case WindowProperty::Caption:
            widget_->setWindowTitle(ToQString(window_->Caption()));
            ApplyFlags();  // the title bar may have come or gone
            break;
        case WindowProperty::Geometry:
            ApplyGeometry();
            break;
        case WindowProperty::BackColor: {
            QPalette palette = widget_->palette();
            palette.setColor(QPalette::Window, ToQColor(window_->BackColor()));
            widget_->setPalette(palette);
            BackgroundChanged();
            break;
        }
        case WindowProperty::Style:
            ApplyFlags();
            ApplyGeometry();
            break;
        case WindowProperty::Visible:
            if (window_->Visible()) {
                const Qt::WindowModality modality = window_->Modal() ? Qt::ApplicationModal : Qt::NonModal;
                if (widget_->windowModality() != modality) {
                    // Qt takes a new modality only while the window is hidden.
                    widget_->hide();
                    widget_->setWindowModality(modality);
                }
                if (Window* owner = window_->Owner()) {
                    QWidget* ownerWidget = binding_->WidgetOf(*owner);
                    if (ownerWidget != nullptr && ownerWidget->windowHandle() != nullptr) {
                        widget_->winId();
                        widget_->windowHandle()->setTransientParent(ownerWidget->windowHandle());
                    }
                }
                if (!widget_->isVisible()) {
                    for (std::size_t i = 0; i < binders_.size(); ++i) {
                        ControlBinder& binder = *binders_[i];
                        if (binder.Alive() && binder.Created()) binder.WindowShowing();
                    }
                }
                widget_->show();
                // Where it came up: an edge the window never placed was centred on the screen.
                Moved();
                // The offscreen platform of the tests has no stacking of windows.
                if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
                    widget_->raise();
                    widget_->activateWindow();
                }
                keyboard_->Shown();
            } else {
                widget_->hide();
            }
            break;
    }
    --applying_;
}

}  // namespace zanbarud
