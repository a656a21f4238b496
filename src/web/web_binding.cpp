#include "web/web_binding.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/controls.hpp"
#include "ui/accessible_announcement.hpp"
#include "ui/accessible_names.hpp"
#include "ui/accessible_roles.hpp"
#include "ui/focus_mark.hpp"
#include "ui/keyboard_shortcuts.hpp"
#include "ui/tab_order.hpp"
#include "web/style.hpp"

namespace zanbarud::web {

// ---- control binder: what every kind shares ------------------------------------------------------------

ControlBinder::ControlBinder(WindowBinder& owner, Control& control) : control_(&control), owner_(&owner) {}

ControlBinder::~ControlBinder() {
    if (control_ != nullptr) control_->SetObserver(nullptr);
    ControlBinder::Detach();
}

void ControlBinder::Detach() {
    if (element_ == 0) return;
    owner_->Binding().Unregister(element_);
    DropElement(element_);
    element_ = 0;
}

void ControlBinder::Observe() {
    // A control without its element keeps its changes in the model (Create copies the state as it is then),
    // but a move or being shown may bring it into view; so may a container's for the controls it holds.
    control_->SetObserver(
        [this](Control&, Property property) {
            const bool moved = property == Property::Geometry || property == Property::Visible;
            if (element_ != 0) {
                Apply(property);
                if (moved && container_) owner_->RevealAll();
            } else if (moved) {
                owner_->WaitingMoved(*this);
            }
            if (property == Property::Text) {
                owner_->TextChanged(*control_);
                if (IsAnnouncedFigure(*control_)) owner_->Binding().FigureChanged(control_->OwnerWindow());
            }
        },
        [this] {
            control_ = nullptr;
            Detach();
            owner_->ControlGone(this);
        });
}

void ControlBinder::Make(int parentElement, std::string_view tag, std::string_view className,
                         std::string_view listen) {
    element_ = NewElementId();
    MakeElement(element_, parentElement, tag, className);
    SetAttribute(element_, "data-control", control_->Name());
    SetAttribute(element_, "data-window", control_->OwnerWindow().Name());
    owner_->Binding().Register(element_, this);
    if (!listen.empty()) Listen(element_, listen);
}

void ControlBinder::Create(int parentElement) {
    CreateElement(parentElement);
    ApplyAll();
}

void ControlBinder::ApplyAll() {
    for (const Property p :
         {Property::Geometry, Property::Visible, Property::Enabled, Property::ZOrder, Property::ForeColor,
          Property::BackColor, Property::Font, Property::ToolTip, Property::Cursor, Property::Style,
          Property::Text, Property::Picture, Property::Shape, Property::ItemsReset, Property::ListIndex,
          Property::TopIndex, Property::Value, Property::Locked, Property::Selection}) {
        Apply(p);
    }
    Rename();
}

void ControlBinder::ApplyGeometry() {
    Place(element_, Pixels(control_->Left()), Pixels(control_->Top()), Pixels(control_->Width()),
          Pixels(control_->Height()));
}

void ControlBinder::Apply(Property property) {
    switch (property) {
        case Property::Geometry:
            ApplyGeometry();
            break;
        case Property::Visible:
            SetClass(element_, "zw-hidden", !control_->Visible());
            break;
        case Property::Enabled:
            SetClass(element_, "zw-disabled", !control_->Enabled());
            if (control_->Enabled()) {
                RemoveAttribute(FocusElement(), "disabled");
                RemoveAttribute(element_, "aria-disabled");
            } else {
                SetAttribute(FocusElement(), "disabled", "");
                SetAttribute(element_, "aria-disabled", "true");
            }
            break;
        case Property::ZOrder:
            SetStyle(element_, "z-index", std::to_string(control_->ZOrder() + 100000));
            break;
        case Property::ForeColor:
            SetStyle(element_, "color", CssColour(control_->ForeColor()));
            break;
        case Property::BackColor:
            SetStyle(element_, "background-color", CssColour(control_->BackColor()));
            // The style sheet draws outlines and faces from it, as the desktop's style does from the palette.
            SetStyle(element_, "--zw-back", CssColour(control_->BackColor()));
            break;
        case Property::Font:
            ApplyFont(element_, control_->GetFont(), FontRoleOf(*control_));
            break;
        case Property::ToolTip:
            if (control_->ToolTip().empty()) {
                RemoveAttribute(element_, "title");
            } else {
                SetAttribute(element_, "title", control_->ToolTip());
            }
            Rename();
            break;
        case Property::Cursor:
            SetStyle(element_, "cursor", control_->MouseCursor() == Cursor::Hand ? "pointer" : "default");
            break;
        default:
            break;
    }
}

void ControlBinder::Rename() {
    if (element_ == 0 || control_ == nullptr) return;
    if (!NativeRole()) SetAttribute(element_, "role", AriaRole(AccessibleRoleOf(*control_)));
    const std::string name = AccessibleName(*control_);
    if (name.empty()) {
        RemoveAttribute(FocusElement(), "aria-label");
    } else {
        SetAttribute(FocusElement(), "aria-label", name);
    }
}

void ControlBinder::OnGesture(Gesture gesture, int, int, std::string_view) {
    switch (gesture) {
        case Gesture::Click:
            control_->Click();
            break;
        case Gesture::DblClick:
            control_->DblClick();
            break;
        case Gesture::MouseMove:
            control_->MouseMove();
            break;
        default:
            break;
    }
}

void ControlBinder::Forward(Gesture gesture, int a, int b, std::string_view text) {
    if (control_ == nullptr || !owner_->Binding().AcceptsGesture(*control_)) return;
    OnGesture(gesture, a, b, text);
}

// ---- window binder ---------------------------------------------------------------------------------------

namespace {
constexpr double kTitlePixels = 24;
constexpr double kBorderPixelsBothSides = 5;
constexpr const char* kCloseCaption = "إغلاق";
}  // namespace

WindowBinder::WindowBinder(WebBinding& binding, Window& window) : binding_(&binding), window_(&window) {
    element_ = NewElementId();
    MakeElement(element_, 0, "section", "zw-window");
    SetAttribute(element_, "data-window", window.Name());
    SetAttribute(element_, "dir", "rtl");
    binding.Register(element_, this);
    const int title = NewElementId();
    MakeElement(title, element_, "div", "zw-title");
    caption_ = NewElementId();
    MakeElement(caption_, title, "span", "zw-caption");
    const int close = NewElementId();
    MakeElement(close, title, "button", "zw-close");
    SetAttribute(close, "type", "button");
    SetAttribute(close, "aria-label", kCloseCaption);
    SetAttribute(close, "title", kCloseCaption);
    client_ = NewElementId();
    MakeElement(client_, element_, "div", "zw-client");
    SetStyle(client_, "--zw-focus", CssColour(kFocusMarkColour));
    SetStyle(client_, "--zw-focus-width", CssPixels(kFocusMarkWidth));
    SetStyle(client_, "--zw-focus-gap", CssPixels(kFocusMarkGap));
    JoinWindowParts(element_, close, client_);
    Listen(element_, "window");

    window.SetObserver([this](Window&, WindowProperty property) { Apply(property); },
                       [this] {
                           const Window* key = window_;
                           window_ = nullptr;
                           binding_->WindowGone(key);
                       });
    for (const WindowProperty p :
         {WindowProperty::Caption, WindowProperty::Geometry, WindowProperty::BackColor, WindowProperty::Style,
          WindowProperty::Visible}) {
        Apply(p);
    }
    SyncControls();
    // A window shown as it is made had no controls yet when its visibility was applied.
    if (window.Visible()) FocusFirst();
}

WindowBinder::~WindowBinder() {
    binders_.clear();
    if (window_ != nullptr) window_->SetObserver(nullptr);
    DropElement(element_);
}

void WindowBinder::ApplyGeometry() {
    const double width = std::max(1.0, Pixels(window_->Width()) - kBorderPixelsBothSides);
    const double height = std::max(1.0, Pixels(window_->Height()) - kBorderPixelsBothSides);
    SetStyle(client_, "width", CssPixels(width));
    SetStyle(client_, "height", CssPixels(height));
    // An edge the window never placed is centred in the page, as a new window was on the desktop.
    const double outerWidth = width + 2;
    const double outerHeight = height + kTitlePixels + 2;
    double left = Pixels(window_->Left());
    double top = Pixels(window_->Top());
    if (window_->Left() == 0) left = (ViewportWidth() - outerWidth) / 2;
    if (window_->Top() == 0) top = (ViewportHeight() - outerHeight) / 2;
    // A window wider than the page (a secondary window on a phone) keeps its right-hand edge in view, where
    // a right-to-left window starts; the page scrolls left to the rest of it (the only way a right-to-left
    // page scrolls across), as it scrolls down to a window taller than it.
    left = outerWidth > ViewportWidth() ? ViewportWidth() - outerWidth : std::max(0.0, left);
    SetStyle(element_, "left", CssPixels(left));
    SetStyle(element_, "top", CssPixels(std::max(0.0, top)));
}

void WindowBinder::Apply(WindowProperty property) {
    if (window_ == nullptr) return;
    switch (property) {
        case WindowProperty::Caption:
            SetText(caption_, window_->Caption());
            SetAttribute(element_, "aria-label", AccessibleWindowName(*window_));
            SetClass(element_, "zw-untitled", !window_->ControlBox() && window_->Caption().empty());
            break;
        case WindowProperty::Geometry:
            ApplyGeometry();
            // A narrower or wider window shows other controls.
            RevealAll();
            break;
        case WindowProperty::BackColor:
            SetStyle(client_, "background-color", CssColour(window_->BackColor()));
            break;
        case WindowProperty::Style:
            SetClass(element_, "zw-no-close", !window_->ControlBox());
            SetClass(element_, "zw-untitled", !window_->ControlBox() && window_->Caption().empty());
            break;
        case WindowProperty::Visible:
            break;
    }
    // Visibility, stacking and modality follow the application's stack, which any window's change moves.
    const auto& stack = binding_->App().Stack();
    const auto at = std::find(stack.begin(), stack.end(), window_);
    const bool visible = window_->Visible();
    SetClass(element_, "zw-hidden", !visible);
    SetClass(element_, "zw-modal", window_->Modal());
    SetAttribute(element_, "role", AriaRole(AccessibleRoleOf(*window_)));
    SetAttribute(element_, "aria-modal", window_->Modal() ? "true" : "false");
    if (at != stack.end()) SetStyle(element_, "z-index", std::to_string(10 * (at - stack.begin()) + 10));
    if (visible && !wasVisible_) {
        ApplyGeometry();
        RevealAll();
        FocusFirst();
    }
    wasVisible_ = visible;
}

int WindowBinder::ParentFor(const Control& control) {
    if (Control* container = control.Container()) {
        ControlBinder* binder = BinderOf(container);
        if (binder != nullptr) {
            if (!binder->Created()) Realize(*binder);
            return binder->Element();
        }
    }
    return client_;
}

ControlBinder* WindowBinder::Bind(Control& control) {
    if (ControlBinder* existing = BinderOf(&control)) return existing;
    // The container first, so that the binders stand in an order where a container precedes what it holds.
    if (Control* container = control.Container()) Bind(*container)->MarkContainer();
    std::unique_ptr<ControlBinder> binder = MakeControlBinder(*this, control);
    ControlBinder* raw = binder.get();
    byControl_[&control] = raw;
    binders_.push_back(std::move(binder));
    raw->Observe();
    for (const Control* source : AccessibleNameSources(control)) namedBy_[source].push_back(&control);
    return raw;
}

namespace {
struct Area {
    double left, top, right, bottom;
};
// A line's box has no height or width when it is level or upright: it still shows.
Area AreaOf(const Control& control) {
    return {control.Left(), control.Top(), control.Left() + std::max(1.0, control.Width()),
            control.Top() + std::max(1.0, control.Height())};
}
}  // namespace

bool WindowBinder::InView(const Control& control) const {
    // A timer has no element; a window not shown yet gets its elements when it is, as it then stands.
    if (window_ == nullptr || !window_->Visible() || control.Kind() == ControlKind::Timer) return false;
    Area area = AreaOf(control);
    for (const Control* c = &control;; c = c->Container()) {
        if (!c->Visible()) return false;
        const Control* container = c->Container();
        const double width = container != nullptr ? container->Width() : window_->Width();
        const double height = container != nullptr ? container->Height() : window_->Height();
        area = {std::max(area.left, 0.0), std::max(area.top, 0.0), std::min(area.right, width),
                std::min(area.bottom, height)};
        if (area.left >= area.right || area.top >= area.bottom) return false;
        if (container == nullptr) return true;
        area = {area.left + container->Left(), area.top + container->Top(), area.right + container->Left(),
                area.bottom + container->Top()};
    }
}

void WindowBinder::Realize(ControlBinder& binder) {
    Control* control = binder.GetControl();
    if (control == nullptr || binder.Created() || control->Kind() == ControlKind::Timer) return;
    const int parent = ParentFor(*control);
    // Making the container may have made this one with what it holds.
    if (binder.Created()) return;
    binder.Create(parent);
    if (binder.IsContainer()) Reveal(control);
}

void WindowBinder::WaitingMoved(ControlBinder& binder) {
    if (binder.GetControl() != nullptr && InView(*binder.GetControl())) Realize(binder);
}

void WindowBinder::Reveal(const Control* container) {
    if (window_ == nullptr || !window_->Visible()) return;
    // By index: creating an element binds nothing, but stays safe should it.
    for (std::size_t i = 0; i < binders_.size(); ++i) {
        ControlBinder& binder = *binders_[i];
        const Control* control = binder.GetControl();
        if (binder.Created() || control == nullptr) continue;
        if (container != nullptr && control->Container() != container) continue;
        if (InView(*control)) Realize(binder);
    }
}

void WindowBinder::SyncControls() {
    if (window_ == nullptr) return;
    byControl_.reserve(window_->Controls().size());
    binders_.reserve(window_->Controls().size());
    bool bound = false;
    for (Control* control : window_->Controls()) {
        if (byControl_.count(control) == 0) {
            Bind(*control);
            bound = true;
        }
    }
    if (bound) RevealAll();
}

ControlBinder* WindowBinder::BinderOf(const Control* control) const {
    const auto found = byControl_.find(control);
    return found == byControl_.end() ? nullptr : found->second;
}

void WindowBinder::ControlGone(ControlBinder* binder) {
    for (auto it = byControl_.begin(); it != byControl_.end(); ++it) {
        if (it->second == binder) {
            namedBy_.erase(it->first);
            byControl_.erase(it);
            break;
        }
    }
    // Its element has left the page; the binder goes at the binding's next sweep.
    const auto found =
        std::find_if(binders_.begin(), binders_.end(), [&](const auto& b) { return b.get() == binder; });
    if (found != binders_.end()) {
        std::unique_ptr<ControlBinder> doomed = std::move(*found);
        binders_.erase(found);
        binding_->ControlGone(std::move(doomed));
    }
}

void WindowBinder::TextChanged(const Control& control) {
    const auto found = namedBy_.find(&control);
    if (found == namedBy_.end()) return;
    for (const Control* named : found->second) {
        if (ControlBinder* binder = BinderOf(named)) binder->Rename();
    }
}

namespace {
TabOrderFilter FilterOf(const WindowBinder& owner) {
    TabOrderFilter filter;
    filter.present = [&owner](const Control& c) { return owner.BinderOf(&c) != nullptr; };
    // Only a control with its element: the others are out of view.
    filter.focusable = [&owner](const Control& c) {
        const ControlBinder* b = owner.BinderOf(&c);
        return b != nullptr && b->Created() && b->TakesFocus();
    };
    return filter;
}
}  // namespace

void WindowBinder::MoveFocus(const ControlBinder* from, bool backwards) {
    if (window_ == nullptr) return;
    const std::vector<const Control*> order = TabOrder(*window_, FilterOf(*this));
    // The order holds the controls that take the focus alone (FilterOf).
    std::vector<const Control*> reachable;
    for (const Control* c : order) {
        if (binding_->App().AcceptsInput(*c)) reachable.push_back(c);
    }
    if (reachable.empty()) return;
    const Control* current = from != nullptr ? from->GetControl() : nullptr;
    auto at = std::find(reachable.begin(), reachable.end(), current);
    std::size_t next = 0;
    if (at != reachable.end()) {
        const std::size_t i = static_cast<std::size_t>(at - reachable.begin());
        next = backwards ? (i + reachable.size() - 1) % reachable.size() : (i + 1) % reachable.size();
    } else if (backwards) {
        next = reachable.size() - 1;
    }
    Focus(BinderOf(reachable[next])->FocusElement());
}

void WindowBinder::FocusFirst() {
    if (window_ == nullptr) return;
    const std::vector<const Control*> order = TabOrder(*window_, FilterOf(*this));
    const Control* first =
        FirstFocus(order, [this](const Control& c) { return binding_->App().AcceptsInput(c); });
    if (first != nullptr) Focus(BinderOf(first)->FocusElement());
}

// ---- the binding -----------------------------------------------------------------------------------------

WebBinding::WebBinding(Application& app) : app_(&app) {
    app.SetTextMeasure(textMeasure_);
    liveRegion_ = NewElementId();
    MakeElement(liveRegion_, 0, "div", "zw-live");
    SetAttribute(liveRegion_, "aria-live", "polite");
    SetAttribute(liveRegion_, "data-control", "announcement");
    app.OnIdle = [this] { Sync(); };
    Sync();
}

void WebBinding::Announce() {
    if (announce_ == nullptr) return;
    const Window* window = announce_;
    announce_ = nullptr;
    // Only a window still there: the event may have closed it.
    const auto& windows = app_->Windows();
    if (std::find(windows.begin(), windows.end(), window) == windows.end()) return;
    SetText(liveRegion_, FiguresAnnouncement(*window));
}

WebBinding::~WebBinding() {
    app_->OnIdle = nullptr;
    app_->ResetTextMeasure();
    Sweep();
    windows_.clear();
}

void WebBinding::Sync() {
    if (syncing_) return;
    syncing_ = true;
    for (Window* window : app_->Windows()) {
        const auto found = windows_.find(window);
        if (found == windows_.end()) {
            windows_[window] = std::make_unique<WindowBinder>(*this, *window);
        } else {
            found->second->SyncControls();
            found->second->Apply(WindowProperty::Visible);
        }
    }
    syncing_ = false;
}

void WebBinding::Sweep() {
    // The controls' binders first: a timer's reaches the binding through its window's binder.
    goneControls_.clear();
    gone_.clear();
}

WindowBinder* WebBinding::BinderOf(const Window* window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

void WebBinding::WindowGone(const Window* window) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    for (auto it = windowsByElement_.begin(); it != windowsByElement_.end();) {
        it = it->second == found->second.get() ? windowsByElement_.erase(it) : std::next(it);
    }
    // Deleted at the next sweep: the window's destructor is still running.
    gone_.push_back(std::move(found->second));
    windows_.erase(found);
}

void WebBinding::RemoveTimer(const Timer* timer) {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const TimerState& t) { return t.timer == timer; }),
        timers_.end());
}

bool WebBinding::AcceptsGesture(const Control& control) const {
    return modal_ == 0 && !app_->Busy() && app_->AcceptsInput(control);
}

bool WebBinding::AcceptsGesture(const Window& window) const {
    return modal_ == 0 && !app_->Busy() && app_->AcceptsInput(window);
}

Window* WebBinding::TopWindow() const {
    if (Window* modal = app_->ModalWindow()) return modal;
    const auto& stack = app_->Stack();
    return stack.empty() ? nullptr : stack.back();
}

void WebBinding::Shortcut(int key, int modifier) {
    Window* window = TopWindow();
    if (window == nullptr || !AcceptsGesture(*window)) return;
    const KeyCombination keys{static_cast<ShortcutModifier>(modifier), static_cast<ShortcutKey>(key)};
    for (const WindowShortcut& shortcut : WindowShortcuts(*window)) {
        if (!(shortcut.keys == keys)) continue;
        if (shortcut.action == ShortcutAction::Close) {
            window->RequestClose();
        } else if (shortcut.action == ShortcutAction::Open) {
            window->OpenWindow(shortcut.control);
        } else if (Control* control = window->Find(shortcut.control)) {
            // Not through a control stacked behind another, which a click could not reach either.
            if (AcceptsGesture(*control) && ShortcutReaches(*control)) control->Click();
        }
        break;
    }
    Sync();
}

void WebBinding::Gesture(int element, int kind, int a, int b, const char* text) {
    keyLeftToPage_ = false;
    const auto gesture = static_cast<web::Gesture>(kind);
    if (gesture == Gesture::Shortcut) {
        Shortcut(a, b);
        return;
    }
    if (gesture == Gesture::Tab) {
        Window* window = TopWindow();
        WindowBinder* owner = window != nullptr ? BinderOf(window) : nullptr;
        const auto found = byElement_.find(element);
        const ControlBinder* from = found != byElement_.end() ? found->second : nullptr;
        if (from != nullptr && &from->Owner() != owner) from = nullptr;
        if (owner != nullptr) owner->MoveFocus(from, a != 0);
        return;
    }
    if (const auto w = windowsByElement_.find(element); w != windowsByElement_.end()) {
        Window* window = w->second->GetWindow();
        if (window == nullptr || !AcceptsGesture(*window)) return;
        if (gesture == Gesture::Close && window->ControlBox()) window->RequestClose();
        if (gesture == Gesture::MouseMove) window->MouseMove();
        Sync();
        return;
    }
    const auto found = byElement_.find(element);
    if (found == byElement_.end()) return;
    found->second->Forward(gesture, a, b, text != nullptr ? std::string_view(text) : std::string_view());
    Sync();
    Announce();
}

void WebBinding::FacesLoaded() {
    for (const auto& [element, binder] : byElement_) {
        if (binder->Alive()) binder->FacesLoaded();
    }
}

void WebBinding::Frame(double nowMs) {
    const double elapsed = lastFrame_ < 0 ? 0 : nowMs - lastFrame_;
    lastFrame_ = nowMs;
    // A tick that falls while a handler or a message box runs waits: the frames go on, the due time stays.
    const bool deferred = modal_ > 0 || app_->Busy();
    const std::vector<TimerState> running = timers_;
    for (const TimerState& state : running) {
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const TimerState& t) { return t.timer == state.timer; });
        if (it == timers_.end()) continue;
        Timer* timer = it->timer;
        if (!timer->Enabled() || timer->Interval() <= 0) {
            it->due = 0;
            continue;
        }
        it->due += elapsed;
        // Intervals shorter than a frame tick once a frame, as on the desktop.
        const bool everyFrame = timer->Interval() <= 17;
        if (deferred || (!everyFrame && it->due < timer->Interval() - 0.5)) continue;
        it->due = everyFrame ? 0 : std::fmod(it->due, timer->Interval());
        timer->Tick();
        Sync();
        if (modal_ > 0 || app_->Busy()) break;
    }
}

}  // namespace zanbarud::web
