#pragma once

#include <functional>
#include <vector>

namespace zanbarud {

class Control;
class TextMeasure;
class Window;

// The desktop the windows live on: which are open and in what order, which modal window takes the input,
// the screen size, and the one-event-at-a-time rule of the single user-interface thread.
class Application {
  public:
    // 1920 by 1080 pixels of 15 twips.
    static constexpr double kDefaultScreenWidth = 28800;
    static constexpr double kDefaultScreenHeight = 16200;

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Every window created on this application, in creation order.
    const std::vector<Window*>& Windows() const { return windows_; }
    // The shown windows, bottom first; the last one is on top.
    const std::vector<Window*>& Stack() const { return stack_; }
    // The modal window that takes all input now (the topmost shown modal one), or null.
    Window* ModalWindow() const;

    // Whether the user can reach the window: shown, and no modal window shown above it.
    bool AcceptsInput(const Window& window) const;
    // Whether the user can reach the control: it and every container of it visible and enabled, and its
    // window reachable.
    bool AcceptsInput(const Control& control) const;

    // The screen as the windows measure it: its size at 100 %, smaller by the zoom, so that a window placed
    // on it in its own twips lands on the real screen once zoomed. The setters take the size at 100 %.
    double ScreenWidth() const { return screenWidth_ * 100 / zoom_; }
    void SetScreenWidth(double twips) { screenWidth_ = twips; }
    double ScreenHeight() const { return screenHeight_ * 100 / zoom_; }
    void SetScreenHeight(double twips) { screenHeight_ = twips; }

    // How large every window is shown, in percent of the size it was laid out at: the user's choice, kept for
    // the run only. A change is told to OnZoom (the binding lays every window out again).
    int ZoomPercent() const { return zoom_; }
    void SetZoomPercent(int percent);
    std::function<void()> OnZoom;

    // How the desktop draws text, for the windows that size their cells to their texts: the fixed rule of
    // CharacterCountTextMeasure until a binding that draws sets its own (it must outlive its use here).
    const TextMeasure& TextMeasurer() const { return *textMeasure_; }
    void SetTextMeasure(const TextMeasure& measure) { textMeasure_ = &measure; }
    void ResetTextMeasure();

    // The busy counter: raised while a handler runs (nested handlers count again). The binding defers a
    // timer tick that falls while Busy(), and runs it once OnIdle reports the count back at zero.
    bool Busy() const { return busy_ > 0; }
    int BusyDepth() const { return busy_; }
    void EnterHandler() { ++busy_; }
    void LeaveHandler() {
        if (--busy_ == 0 && OnIdle) OnIdle();
    }
    std::function<void()> OnIdle;

    // The program is to end (the exit icon). The binding quits its event loop; a script stops.
    void Quit();
    bool QuitRequested() const { return quit_; }
    std::function<void()> OnQuit;

  private:
    friend class Window;
    void Register(Window* window);
    void Unregister(Window* window);
    void Raise(Window* window);  // shown, on top
    void Lower(Window* window);  // hidden

    std::vector<Window*> windows_;
    std::vector<Window*> stack_;
    double screenWidth_ = kDefaultScreenWidth;
    double screenHeight_ = kDefaultScreenHeight;
    int zoom_ = 100;
    const TextMeasure* textMeasure_;
    int busy_ = 0;
    bool quit_ = false;
};

// Counts one running handler for its lifetime.
class HandlerScope {
  public:
    explicit HandlerScope(Application& app) : app_(app) { app_.EnterHandler(); }
    ~HandlerScope() { app_.LeaveHandler(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    Application& app_;
};

}  // namespace zanbarud
