#include "platform/label_layout.hpp"

#include <gtest/gtest.h>

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud {
namespace {

TEST(LabelLayout, TwoLinesTallAndFreeToWrapShowsLinesFromTheTop) {
    Application app;
    Window form{app, "Form1"};
    Label label(form, "Label1");
    const struct {
        bool autoSize;
        bool wordWrap;
        int height;
        int line;
        bool lines;
    } cases[] = {
        // Two 15-pixel lines less two pixels are enough, a pixel less is one line.
        {false, false, 28, 15, true},
        {false, false, 27, 15, false},
        {false, true, 14, 15, false},
        // A label sized to its caption stays on one line unless told to wrap.
        {true, false, 40, 15, false},
        {true, true, 40, 15, true},
        // The reading face's taller lines need a taller label.
        {false, true, 28, 19, false},
        {false, true, 36, 19, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoSize << c.wordWrap << " " << c.height << "/" << c.line);
        label.SetAutoSize(c.autoSize);
        label.SetWordWrap(c.wordWrap);
        EXPECT_EQ(LabelShowsLines(label, c.height, c.line), c.lines);
    }
}

TEST(LabelLayout, FilledLinesCountsLinesWithTextWhateverTheLineBreak) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 0},
        {"سطر", 1},
        {"سطر\r\nسطر", 2},
        // A CR LF is one break, not two: no empty line between.
        {"أ\r\nب\r\nج", 3},
        {"أ\nب", 2},
        {"أ\rب", 2},
        // Empty lines hold nothing, at the end as between.
        {"أ\r\n\r\nب\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FilledLines(c.text), c.lines);
    }
}

TEST(LabelLayout, AFaceMayFitWhereItsLinesLessAPixelEachFit) {
    // At 11 px a line of the control face is its ascent and descent of 14.98 pixels, of the reading face
    // 18.73: less a pixel each for rounding, one line takes at least 14 and 18 pixels, two 28 and 36.
    const struct {
        const char* caption;
        bool lines;
        FontRole role;
        int inside;
        bool mayFit;
    } cases[] = {
        {"أ", false, FontRole::Control, 14, true},
        {"أ", false, FontRole::Control, 13, false},
        // One line is one line, whatever its caption holds.
        {"أ\r\nب", false, FontRole::LongText, 18, true},
        {"أ\r\nب", false, FontRole::LongText, 17, false},
        {"أ\r\nب", true, FontRole::Control, 28, true},
        {"أ\r\nب", true, FontRole::Control, 27, false},
        // Empty lines take no room of their own.
        {"أ\r\n\r\nب\r\n", true, FontRole::Control, 28, true},
        {"", true, FontRole::Control, 0, true},
        // The clock's two lines, 34 pixels inside its label at 100 %, never take the reading face.
        {"أ\r\nب", true, FontRole::LongText, 36, true},
        {"أ\r\nب", true, FontRole::LongText, 35, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " " << c.lines << " " << c.inside);
        EXPECT_EQ(FaceMayFit(c.caption, c.lines, c.role, 11, c.inside), c.mayFit);
    }
}

}  // namespace
}  // namespace zanbarud
