/*
 * Opens the program's windows on construction, under a fixed date and time, so that tests can walk
 * them all or fetch one by name; Named returns null for an unknown name.
 */
#pragma once

#include <string_view>

#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"
#include "ui/program.hpp"

namespace zanbarud::testing {

// Every window of the program, each opened as the user opens it.
struct EveryWindow {
    EveryWindow() {
        program.Start();
        program.ShowAbout();
        program.ShowMiscScales();
        program.ShowIncentives();
        program.ShowCareer();
        program.ShowTeacherLevel();
    }
    const Window* Named(std::string_view name) const {
        for (const Window* window : app.Windows()) {
            if (window->Name() == name) return window;
        }
        return nullptr;
    }
    // Keep this order: program is built from app and fakes.services, and members are destroyed in
    // reverse.
    Application app;
    FakeServices fakes{DateTime{2026, 12, 22, 10, 15, 5, 0}};
    Program program{app, fakes.services};
};

}  // namespace zanbarud::testing
