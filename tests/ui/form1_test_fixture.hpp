#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "ui/form1.hpp"
#include "ui/secondary_windows.hpp"

namespace zanbarud::testing {

// Remembers which secondary window the main window asked for, in order.
class RecordingWindows : public SecondaryWindows {
  public:
    void ShowAbout() override { calls.emplace_back("about"); }
    void ShowMiscScales() override { calls.emplace_back("misc"); }
    void ShowIncentives() override { calls.emplace_back("incentives"); }
    void ShowTeacherLevel() override { calls.emplace_back("teacher"); }
    void ShowCareer() override { calls.emplace_back("career"); }
    std::vector<std::string> calls;
};

// A real main window on its own application with the fake services, driven as a user would drive it.
struct Form1Harness {
    explicit Form1Harness(const DateTime& start = DateTime{2026, 12, 22, 12, 0, 0}, bool show = true)
        : services(start) {
        if (show) form.Show();
    }

    template <class T>
    T& Get(std::string_view name) {
        return testing::Require<T>(form, name);
    }

    // What the control shows: a caption, a text, the selected entry of a list.
    std::string Shown(std::string_view name) { return std::string(Get<Control>(name).DisplayText()); }

    std::vector<std::string> Entries(std::string_view listName) {
        auto& list = Get<ListControl>(listName);
        std::vector<std::string> entries;
        for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
        return entries;
    }

    // A user's click: only on a control the user can reach.
    void Click(std::string_view name) {
        Control& control = Get<Control>(name);
        if (!app.AcceptsInput(control)) {
            ADD_FAILURE() << name << " cannot be reached by the user";
            return;
        }
        control.Click();
    }

    // A user's click on the entry of a list that shows this text.
    void Choose(std::string_view listName, std::string_view entry) {
        auto& list = Get<ListControl>(listName);
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == entry) {
                ASSERT_TRUE(app.AcceptsInput(list)) << listName << " cannot be reached by the user";
                list.ClickItem(i);
                return;
            }
        }
        ADD_FAILURE() << listName << " has no entry " << entry;
    }

    void ChooseAt(std::string_view listName, int position) {
        auto& list = Get<ListControl>(listName);
        ASSERT_TRUE(app.AcceptsInput(list)) << listName << " cannot be reached by the user";
        ASSERT_LT(position, list.ListCount()) << listName;
        list.ClickItem(position);
    }

    // A click on a step's row in the step column of the visible ladder.
    void ClickStep(int step) { ChooseAt("List3(0)", step - 1); }

    // The sector, scale and rank by their list texts.
    void SelectRank(std::string_view sector, std::string_view scale, std::string_view rank) {
        Choose("Combo3", sector);
        Choose("Combo1", scale);
        Choose("Combo2", rank);
    }

    int Ticks(std::string_view timerName, int limit) {
        auto& timer = Get<Timer>(timerName);
        int ticks = 0;
        while (ticks < limit && timer.Tick()) ++ticks;
        return ticks;
    }

    Application app;
    FakeServices services;
    RecordingWindows windows;
    Form1 form{app, services.services, windows};
};

class Form1Test : public ::testing::Test, protected Form1Harness {};

}  // namespace zanbarud::testing
