/*
 * Keeps one list of registered windows and one of shown windows from bottom to top, and works out
 * from the second which window may take input. Raising puts a window at the end of that list, so a
 * search from the end meets the topmost modal window first. Both lists hold plain pointers, so a
 * window has to be unregistered before it goes away.
 */
#include "platform/application.hpp"

#include <algorithm>

#include "platform/control.hpp"
#include "platform/text_measure.hpp"
#include "platform/window.hpp"

namespace zanbarud {
namespace {

const CharacterCountTextMeasure kFixedTextMeasure;

}  // namespace

Application::Application() : textMeasure_(&kFixedTextMeasure) {}

void Application::ResetTextMeasure() { textMeasure_ = &kFixedTextMeasure; }

void Application::Register(Window* window) { windows_.push_back(window); }

void Application::Unregister(Window* window) {
    std::erase(windows_, window);
    std::erase(stack_, window);
}

void Application::Raise(Window* window) {
    // Erased first so that a window already shown moves to the top instead of standing in the
    // stack twice.
    std::erase(stack_, window);
    stack_.push_back(window);
}

void Application::Lower(Window* window) { std::erase(stack_, window); }

Window* Application::ModalWindow() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->Modal()) return *it;
    }
    return nullptr;
}

bool Application::AcceptsInput(const Window& window) const {
    if (!window.Visible()) return false;
    const Window* modal = ModalWindow();
    if (modal == nullptr || modal == &window) return true;
    // Reachable only when shown after (above) the modal window.
    const auto mine = std::find(stack_.begin(), stack_.end(), &window);
    const auto its = std::find(stack_.begin(), stack_.end(), modal);
    return mine > its;
}

bool Application::AcceptsInput(const Control& control) const {
    for (const Control* c = &control; c != nullptr; c = c->Container()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return AcceptsInput(control.OwnerWindow());
}

void Application::SetZoomPercent(int percent) {
    // Zero is turned away because the screen size is divided by the zoom: 28800 twips at 150 %
    // read as 19200.
    if (percent <= 0 || percent == zoom_) return;
    zoom_ = percent;
    if (OnZoom) OnZoom();
}

void Application::Quit() {
    if (quit_) return;
    // Set before the callback, so a Quit called from inside OnQuit returns at once.
    quit_ = true;
    if (OnQuit) OnQuit();
}

}  // namespace zanbarud
