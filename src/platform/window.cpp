#include "platform/window.hpp"

#include <algorithm>
#include <iterator>

#include "platform/application.hpp"

namespace zanbarud {

Window::Window(Application& app, std::string name) : app_(&app), name_(std::move(name)) {
    app.Register(this);
}

Window::~Window() {
    // Owned controls go first and need not leave the registry one by one; members of a derived window are
    // already gone by now and have unregistered themselves.
    destroying_ = true;
    owned_.clear();
    app_->Unregister(this);
    observer_ = nullptr;
    if (const std::function<void()> gone = std::move(gone_)) gone();
}

void Window::Register(Control* control) {
    controls_.push_back(control);
    byName_.emplace(control->Name(), control);
}

void Window::Unregister(Control* control) {
    if (destroying_) return;
    // From the back: a window's member controls go in the reverse of the order they were made in, so the one
    // leaving is the last or close to it, and a search from the front crossed every control left each time.
    const auto found = std::find(controls_.rbegin(), controls_.rend(), control);
    if (found != controls_.rend()) controls_.erase(std::next(found).base());
    const auto named = byName_.find(control->Name());
    if (named != byName_.end() && named->second == control) byName_.erase(named);
}

bool Window::OpenWindow(std::string_view) { return false; }

Control* Window::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void Window::SetCaption(std::string_view caption) {
    if (caption_ == caption) return;
    caption_.assign(caption);
    Notify(WindowProperty::Caption);
}

void Window::SetLeft(double left) { Move(left, top_, width_, height_); }
void Window::SetTop(double top) { Move(left_, top, width_, height_); }
void Window::SetWidth(double width) { Move(left_, top_, width, height_); }
void Window::SetHeight(double height) { Move(left_, top_, width_, height); }

void Window::PlacedAt(double left, double top) {
    left_ = left;
    top_ = top;
}

void Window::Move(double left, double top, double width, double height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(WindowProperty::Geometry);
}

void Window::SetBackColor(Rgb colour) {
    if (backColor_ == colour) return;
    backColor_ = colour;
    Notify(WindowProperty::BackColor);
}

void Window::SetControlBox(bool controlBox) {
    if (controlBox_ == controlBox) return;
    controlBox_ = controlBox;
    Notify(WindowProperty::Style);
}

void Window::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (OnLoad) {
        HandlerScope scope(*app_);
        OnLoad();
    }
}

void Window::Show(bool modal) {
    Load();
    const bool changed = !visible_ || modal_ != modal;
    visible_ = true;
    modal_ = modal;
    app_->Raise(this);
    if (changed) Notify(WindowProperty::Visible);
}

void Window::Hide() {
    if (!visible_) return;
    visible_ = false;
    modal_ = false;
    app_->Lower(this);
    Notify(WindowProperty::Visible);
}

void Window::Unload() {
    Hide();
    if (!loaded_) return;
    loaded_ = false;
    if (OnUnload) {
        HandlerScope scope(*app_);
        OnUnload();
    }
}

bool Window::RequestClose() {
    if (OnQueryClose) {
        HandlerScope scope(*app_);
        if (!OnQueryClose()) return false;
    }
    Unload();
    // With its last window closed the program ends, as the old platform's did.
    if (app_->Stack().empty()) app_->Quit();
    return true;
}

void Window::MouseMove() {
    if (OnMouseMove) {
        HandlerScope scope(*app_);
        OnMouseMove();
    }
}

}  // namespace zanbarud
