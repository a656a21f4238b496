#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"
#include "platform/controls.hpp"

namespace zanbarud::testing {
namespace {

// The keyboard's copy key takes the gesture a figure names as its copy gesture, so that gesture must be
// the one its handler copies on, and its other gesture must not copy.
TEST_F(Form1Test, EveryFigureCopiesOnTheGestureItNamesAndOnNoOther) {
    std::vector<std::string> byClick;
    std::vector<std::string> byDoubleClick;
    for (Control* control : form.Controls()) {
        auto* label = dynamic_cast<Label*>(control);
        if (label == nullptr) continue;
        SCOPED_TRACE(label->Name());
        const std::size_t before = services.clipboard.Texts().size();
        const std::string caption = label->Caption();
        const bool byClickGesture = label->CopiedBy() == CopyGesture::Click;
        // The other gesture first: it copies nothing.
        if (byClickGesture) {
            label->DblClick();
        } else {
            label->Click();
        }
        ASSERT_EQ(services.clipboard.Texts().size(), before);
        if (byClickGesture ? !label->OnClick : !label->OnDblClick) continue;
        if (byClickGesture) {
            label->Click();
        } else {
            label->DblClick();
        }
        ASSERT_EQ(services.clipboard.Texts().size(), before + 1);
        EXPECT_EQ(services.clipboard.Texts().back(), caption);
        (byClickGesture ? byClick : byDoubleClick).push_back(label->Name());
    }
    // The fixed gratuity total alone copies on a click; the other figures, the settlement's Label5 among
    // them, on a double click.
    EXPECT_EQ(byClick, std::vector<std::string>{"Label24"});
    EXPECT_NE(std::find(byDoubleClick.begin(), byDoubleClick.end(), "Label5"), byDoubleClick.end());
}

}  // namespace
}  // namespace zanbarud::testing
