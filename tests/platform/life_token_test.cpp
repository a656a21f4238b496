#include "platform/life_token.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {
namespace {

// How a binder's token ends, by what happens to the control holding it in its observer slot.
enum class End { ControlDestroyed, ObserverReplaced, BinderDisarmedThenControlDestroyed };

struct EndCase {
    const char* name;
    End end;
    bool told;
};

class LifeTokenEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(LifeTokenEnds, TellsTheBinderOnlyWhileArmed) {
    Application app;
    Window form(app, "Form1");
    std::optional<Label> label(std::in_place, form, "Label2(7)");
    int told = 0;
    std::weak_ptr<LifeToken> weak;
    {
        auto token = std::make_shared<LifeToken>();
        token->gone = [&] { ++told; };
        weak = token;
        label->SetObserver([token](Control&, Property) {});
    }
    EXPECT_FALSE(weak.expired()) << "the observer slot holds the token";
    switch (GetParam().end) {
        case End::ControlDestroyed:
            label.reset();
            break;
        case End::ObserverReplaced:
            label->SetObserver(nullptr);
            break;
        case End::BinderDisarmedThenControlDestroyed:
            Disarm(weak);
            label.reset();
            break;
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(told, GetParam().told ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, LifeTokenEnds,
                         ::testing::Values(EndCase{"ControlDestroyed", End::ControlDestroyed, true},
                                           EndCase{"ObserverReplaced", End::ObserverReplaced, true},
                                           EndCase{"Disarmed", End::BinderDisarmedThenControlDestroyed,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zanbarud
