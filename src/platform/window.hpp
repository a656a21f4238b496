#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/control.hpp"

namespace zanbarud {

class Application;

// What changed in a window, as told to its observer.
enum class WindowProperty : std::uint8_t { Caption, Geometry, Visible, BackColor, Style };

// A top-level window: its own state and the controls registered with it, in creation order. A window of the
// program derives from it, creates its controls (as members, or through Make) and attaches their handlers.
// Showing modally does not wait: the window stays modal until it is hidden, and until then
// Application::AcceptsInput refuses every control of the windows beneath it.
class Window {
  public:
    using Handler = std::function<void()>;
    using Observer = std::function<void(Window&, WindowProperty)>;

    Window(Application& app, std::string name);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& Name() const { return name_; }
    Application& App() const { return *app_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);
    // Where the window system has put the window (a window manager's placement, the user's drag): Left and
    // Top follow it, so that a window placed over this one finds it where it stands, and the observer, whose
    // window stands there already, is not told.
    void PlacedAt(double left, double top);

    Rgb BackColor() const { return backColor_; }
    void SetBackColor(Rgb colour);

    // Without a control box the window has no title-bar buttons and cannot be closed from there.
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool controlBox);
    // The window a secondary one is placed over.
    Window* Owner() const { return owner_; }
    void SetOwner(Window* owner) { owner_ = owner; }

    bool Visible() const { return visible_; }
    bool Modal() const { return visible_ && modal_; }
    bool Loaded() const { return loaded_; }

    // Loads the window first if it is not loaded (runs OnLoad once), then shows it on top of the others.
    void Show(bool modal = false);
    void Hide();
    // Runs OnLoad unless already loaded.
    void Load();
    // Hides the window and marks it unloaded (the next Show loads it again), running OnUnload.
    void Unload();
    // The user's close box: OnQueryClose may refuse (return false); otherwise the window unloads, and when
    // no window is left on screen the program ends (Application::Quit). Returns whether it closed.
    bool RequestClose();

    Handler OnLoad;
    std::function<bool()> OnQueryClose;
    Handler OnUnload;
    // The pointer over the bare window (no control beneath it).
    Handler OnMouseMove;
    void MouseMove();

    // Controls in creation order.
    // Asked by a shortcut or a menu of the binding to open the window named so; false when this window
    // opens no such window (the default). The window decides whether and how it opens.
    virtual bool OpenWindow(std::string_view name);

    const std::vector<Control*>& Controls() const { return controls_; }
    // The control named so ("Label2(7)"), or null.
    Control* Find(std::string_view name) const;
    template <class T>
    T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }

    // Creates a control owned by the window (for control arrays); members register themselves alike.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *control;
        owned_.push_back(std::move(control));
        return result;
    }

    // As a control's: `gone` is called once as the window is destroyed, after its controls.
    void SetObserver(Observer observer, std::function<void()> gone = {}) {
        observer_ = std::move(observer);
        gone_ = std::move(gone);
    }

  private:
    friend class Control;
    void Register(Control* control);
    void Unregister(Control* control);
    int NextFrontZ() { return ++frontZ_; }
    int NextBackZ() { return --backZ_; }
    void Notify(WindowProperty property) {
        if (observer_) observer_(*this, property);
    }

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Application* app_;
    std::string name_;
    std::string caption_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    Rgb backColor_{240, 240, 240};
    bool controlBox_ = true;
    bool visible_ = false;
    bool modal_ = false;
    bool loaded_ = false;
    bool destroying_ = false;
    Window* owner_ = nullptr;
    int frontZ_ = 0;
    int backZ_ = 0;
    std::vector<Control*> controls_;
    std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
    std::vector<std::unique_ptr<Control>> owned_;
    Observer observer_;
    std::function<void()> gone_;
};

}  // namespace zanbarud
