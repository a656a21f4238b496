#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "control_lookup.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"

namespace zanbarud::testing {

// Keys typed into one field, the text they leave and the beeps they give.
struct TypedKeys {
    const char* field;
    std::vector<int> keys;
    const char* text;  // null: the field keeps the text it had (a locked one)
    int beeps;
};

// Types each case's keys into its field, once `ready` has readied it (emptied it, clicked it), and checks the
// field's text and the beeps.
inline void ExpectTypedKeys(const Window& window, const FakeBeeper& beeper,
                            std::initializer_list<TypedKeys> cases,
                            const std::function<void(TextBox&)>& ready) {
    for (const TypedKeys& c : cases) {
        SCOPED_TRACE(c.field);
        TextBox& box = Require<TextBox>(window, c.field);
        const std::string before = box.Text();
        ready(box);
        const int beepsBefore = beeper.Count();
        for (int key : c.keys) box.TypeKey(key);
        EXPECT_EQ(box.Text(), c.text != nullptr ? std::string(c.text) : before);
        EXPECT_EQ(beeper.Count() - beepsBefore, c.beeps);
    }
}

}  // namespace zanbarud::testing
