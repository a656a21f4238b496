#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud::testing {

// The window's control of that name and kind; a missing one fails the test (GoogleTest reports the
// exception) instead of handing back a null reference.
template <class T>
T& Require(const Window& window, std::string_view name) {
    T* control = window.FindAs<T>(name);
    if (control == nullptr) {
        throw std::runtime_error(window.Name() + " has no " + std::string(name) + " of the expected kind");
    }
    return *control;
}

// The window of that name and kind as the user sees it: null while it is closed (or hidden).
template <class T = Window>
T* ShownWindow(const Application& app, std::string_view name) {
    for (Window* window : app.Windows()) {
        if (window->Name() == name && window->Visible()) return dynamic_cast<T*>(window);
    }
    return nullptr;
}

struct ExpectedPlace {
    const char* name;
    double left, top, width, height;
};

// Each control at its designed position and size, in twips.
inline void ExpectPlaces(const Window& window, std::initializer_list<ExpectedPlace> places) {
    for (const ExpectedPlace& p : places) {
        SCOPED_TRACE(p.name);
        const Control& c = Require<Control>(window, p.name);
        EXPECT_EQ(c.Left(), p.left);
        EXPECT_EQ(c.Top(), p.top);
        EXPECT_EQ(c.Width(), p.width);
        EXPECT_EQ(c.Height(), p.height);
    }
}

}  // namespace zanbarud::testing
