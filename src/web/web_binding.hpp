#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/application.hpp"
#include "platform/control.hpp"
#include "platform/window.hpp"
#include "web/dom.hpp"
#include "web/web_text_measure.hpp"

namespace zanbarud {
class Timer;
}

namespace zanbarud::web {

class WindowBinder;

// One control's element. Each kind of control has its own binder (control_binders.cpp); the base copies
// what every kind shares.
class ControlBinder {
  public:
    ControlBinder(WindowBinder& owner, Control& control);
    virtual ~ControlBinder();
    ControlBinder(const ControlBinder&) = delete;
    ControlBinder& operator=(const ControlBinder&) = delete;

    Control* GetControl() const { return control_; }
    // Whether the control is still there: a gesture's handler may destroy it, and the binder outlives it
    // until the page's event has returned, so that a gesture stops after any call into the model that did.
    bool Alive() const { return control_ != nullptr; }
    int Element() const { return element_; }
    bool Created() const { return element_ != 0; }
    WindowBinder& Owner() const { return *owner_; }

    void Observe();
    void Create(int parentElement);
    // Whether controls are placed inside this one (its moves may bring them into view).
    bool IsContainer() const { return container_; }
    void MarkContainer() { container_ = true; }
    // The user's gesture, forwarded when the control accepts it now.
    void Forward(Gesture gesture, int a, int b, std::string_view text);
    // The accessible name again (one of the texts it is made of changed).
    void Rename();
    // Whether Tab stops here.
    virtual bool TakesFocus() const { return false; }
    // Whether the element is a form control whose own role a screen reader reads (a field, a drop-down, a
    // button, a box to tick): the others take theirs from the window logic.
    virtual bool NativeRole() const { return false; }
    // The element that takes the focus (the field inside a check box's label, say).
    virtual int FocusElement() const { return element_; }
    // The page has loaded a face it had not: what was laid out without it is laid out again.
    virtual void FacesLoaded() {}

  protected:
    virtual void CreateElement(int parentElement) = 0;
    virtual void Apply(Property property);
    virtual void OnGesture(Gesture gesture, int a, int b, std::string_view text);
    virtual void ApplyGeometry();
    // The control is gone: what the page and the binding hold of it goes now, the binder itself later.
    virtual void Detach();
    void ApplyAll();
    void Make(int parentElement, std::string_view tag, std::string_view className, std::string_view listen);

    Control* control_;
    int element_ = 0;

  private:
    WindowBinder* owner_;
    bool container_ = false;
};

// A window's element: its title bar, close box and client area, placed as the model places the window.
class WindowBinder {
  public:
    WindowBinder(class WebBinding& binding, Window& window);
    ~WindowBinder();
    WindowBinder(const WindowBinder&) = delete;
    WindowBinder& operator=(const WindowBinder&) = delete;

    WebBinding& Binding() const { return *binding_; }
    Window* GetWindow() const { return window_; }
    int Element() const { return element_; }
    int Client() const { return client_; }

    void SyncControls();
    // A control that has no element yet moved or was shown: it gets one if it is now in view.
    void WaitingMoved(ControlBinder& binder);
    // Every control of the window that has come into view gets its element.
    void RevealAll() { Reveal(nullptr); }
    ControlBinder* BinderOf(const Control* control) const;
    void ControlGone(ControlBinder* binder);
    // Moves the focus along the window's tab order from the control holding it.
    void MoveFocus(const ControlBinder* from, bool backwards);
    void FocusFirst();
    void Apply(WindowProperty property);
    // Name changes of the controls whose texts name others.
    void TextChanged(const Control& control);

  private:
    void ApplyGeometry();
    int ParentFor(const Control& control);
    ControlBinder* Bind(Control& control);
    // Whether the control shows in the window: the window is shown, the control and its containers are,
    // and its place overlaps each container's and the window's.
    bool InView(const Control& control) const;
    // The element, after its containers' (a late one comes last among its parent's, as a late widget does on
    // the desktop: the stacking follows the z-order whatever the order of the elements).
    void Realize(ControlBinder& binder);
    // Gives their elements to the controls in view that have none: all of the window's, or those `container`
    // holds.
    void Reveal(const Control* container);

    WebBinding* binding_;
    Window* window_;
    int element_;
    int client_;
    int caption_;
    bool wasVisible_ = false;
    std::vector<std::unique_ptr<ControlBinder>> binders_;
    std::unordered_map<const Control*, ControlBinder*> byControl_;
    std::unordered_map<const Control*, std::vector<const Control*>> namedBy_;
};

// Mirrors every window of an application and every control of those windows into the page, forwards the
// user's own gestures back, and drives the timers from the page's frame clock. It holds no figures and
// makes no decisions: the windows do.
class WebBinding {
  public:
    explicit WebBinding(Application& app);
    ~WebBinding();
    WebBinding(const WebBinding&) = delete;
    WebBinding& operator=(const WebBinding&) = delete;

    Application& App() const { return *app_; }
    void Sync();
    // Deletes the binders of the controls and windows destroyed meanwhile; only once the page's event has
    // returned, since a handler that destroys them may run inside one of their own gestures.
    void Sweep();

    // Whether a gesture may reach the control now: the model's rule, and no handler or message box running.
    bool AcceptsGesture(const Control& control) const;
    bool AcceptsGesture(const Window& window) const;

    // From the page.
    void Gesture(int element, int kind, int a, int b, const char* text);
    // Whether the last gesture was a key its field left to the browser: to its own editing (Ctrl+V pastes)
    // or to the window's shortcuts. Any other key the page holds back.
    bool KeyLeftToPage() const { return keyLeftToPage_; }
    void LeaveKeyToPage() { keyLeftToPage_ = true; }
    void Frame(double nowMs);
    void FacesLoaded();

    void Register(int element, ControlBinder* binder) { byElement_[element] = binder; }
    void Unregister(int element) { byElement_.erase(element); }
    void Register(int element, WindowBinder* binder) { windowsByElement_[element] = binder; }
    void AddTimer(Timer* timer) { timers_.push_back({timer, 0}); }
    void RemoveTimer(const Timer* timer);
    WindowBinder* BinderOf(const Window* window) const;
    void WindowGone(const Window* window);
    void ControlGone(std::unique_ptr<ControlBinder> binder) { goneControls_.push_back(std::move(binder)); }
    // An announced figure of the window changed: its figures are read out once the event has returned.
    void FigureChanged(const Window& window) { announce_ = &window; }
    // The modal boxes of the services count as running handlers.
    void EnterModal() { ++modal_; }
    void LeaveModal() { --modal_; }

  private:
    void Shortcut(int key, int modifier);
    Window* TopWindow() const;

    struct TimerState {
        Timer* timer;
        double due;
    };
    Application* app_;
    bool keyLeftToPage_ = false;
    // The rows the windows size by their texts are sized as the page draws them.
    WebTextMeasure textMeasure_;
    std::unordered_map<const Window*, std::unique_ptr<WindowBinder>> windows_;
    std::vector<std::unique_ptr<WindowBinder>> gone_;
    std::vector<std::unique_ptr<ControlBinder>> goneControls_;
    std::unordered_map<int, ControlBinder*> byElement_;
    std::unordered_map<int, WindowBinder*> windowsByElement_;
    std::vector<TimerState> timers_;
    double lastFrame_ = -1;
    void Announce();

    int modal_ = 0;
    bool syncing_ = false;
    // The polite live region the announcements go to, and the window whose figures wait to be announced.
    int liveRegion_ = 0;
    const Window* announce_ = nullptr;
};

std::unique_ptr<ControlBinder> MakeControlBinder(WindowBinder& owner, Control& control);

// Twips to CSS pixels (15 twips a pixel, as on the desktop).
inline double Pixels(double twips) { return twips / 15.0; }

}  // namespace zanbarud::web
