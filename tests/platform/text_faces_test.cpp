#include "platform/text_faces.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/text_measure.hpp"
#include "platform/window.hpp"

namespace zanbarud {

void PrintTo(const CaptionFace& face, std::ostream* out) {
    *out << (face.role == FontRole::LongText ? "reading" : "control") << " -" << face.pixelsLess << "px";
}

namespace {

// Forty-one letters: one more than a short caption holds.
std::string LongCaption() {
    std::string text;
    for (int i = 0; i < 41; ++i) text += "ب";
    return text;
}

TEST(TextFaces, LongTextIsALineBreakOrMoreThanFortyCharacters) {
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "ب";
    EXPECT_FALSE(IsLongText(""));
    EXPECT_FALSE(IsLongText(forty));  // characters, not the bytes of their UTF-8
    EXPECT_TRUE(IsLongText(forty + "ب"));
    EXPECT_TRUE(IsLongText("أ\r\nب"));
    EXPECT_TRUE(IsLongText("أ\nب"));
}

TEST(TextFaces, FamiliesOfTheRoles) {
    EXPECT_STREQ(FontFamilyOf(FontRole::Control), "Noto Sans Arabic UI");
    EXPECT_STREQ(FontFamilyOf(FontRole::LongText), "Noto Naskh Arabic");
}

// A line's ink takes at most a pixel more than the line for each of ascent and descent, and the reading
// face's longer tails make its lines the taller at every size the windows use.
TEST(TextFaces, InkCoversTheLineAndTheReadingFaceStandsTaller) {
    for (int pixels = 8; pixels <= 40; ++pixels) {
        SCOPED_TRACE(pixels);
        for (const FontRole role : {FontRole::Control, FontRole::LongText}) {
            EXPECT_GE(FaceInkPixels(role, pixels), FaceLinePixels(role, pixels));
            EXPECT_LE(FaceInkPixels(role, pixels), FaceLinePixels(role, pixels) + 2);
            EXPECT_GT(FaceLinePixels(role, pixels), pixels);
        }
        EXPECT_GT(FaceLinePixels(FontRole::LongText, pixels), FaceLinePixels(FontRole::Control, pixels));
    }
}

TEST(TextFaces, OnlyATextBoxOfSeveralLinesReadsInTheReadingFace) {
    Application app;
    Window form{app, "Form1"};
    TextBox box(form, "Text1");
    EXPECT_EQ(TextBoxFontRole(box), FontRole::Control);
    box.SetMultiLine(true);
    EXPECT_EQ(TextBoxFontRole(box), FontRole::LongText);
}

constexpr CaptionFace kReading{FontRole::LongText, 0};
constexpr CaptionFace kControl{FontRole::Control, 0};
constexpr CaptionFace kOneLess{FontRole::Control, 1};
constexpr CaptionFace kTwoLess{FontRole::Control, 2};

TEST(TextFaces, CaptionTakesTheFirstFaceThatFitsAndStepsDownAtMostOneOrTwoPixels) {
    const struct {
        const char* why;
        bool longText;
        bool lines;
        std::vector<CaptionFace> fitting;
        CaptionFace chosen;
        std::vector<CaptionFace> tried;
    } cases[] = {
        {"long text in the reading face", true, true, {kReading, kControl}, kReading, {kReading}},
        {"long text where the reading face is too big",
         true,
         true,
         {kControl},
         kControl,
         {kReading, kControl}},
        {"a short caption never tries the reading face",
         false,
         false,
         {kReading, kControl},
         kControl,
         {kControl}},
        {"one line a pixel smaller", false, false, {kOneLess, kTwoLess}, kOneLess, {kControl, kOneLess}},
        // The last step is taken whether it fits or not, without asking.
        {"one line that fits nowhere", false, false, {}, kTwoLess, {kControl, kOneLess}},
        {"wrapped lines lose one pixel at most", false, true, {}, kOneLess, {kControl}},
        {"long wrapped text that fits nowhere", true, true, {}, kOneLess, {kReading, kControl}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<CaptionFace> tried;
        const auto fits = [&](const CaptionFace& face) {
            tried.push_back(face);
            for (const CaptionFace& f : c.fitting) {
                if (f == face) return true;
            }
            return false;
        };
        EXPECT_EQ(ChooseCaptionFace(c.longText ? LongCaption() : "الأساسي", c.lines, fits), c.chosen);
        EXPECT_EQ(tried, c.tried);
    }
}

// A measure whose faces give fixed heights, to see which one the windows are given.
class TwoFaceMeasure : public TextMeasure {
  public:
    TwoFaceMeasure(double control, double reading) : control_(control), reading_(reading) {}

  protected:
    double FaceTextHeight(std::string_view, const Font&, FontRole role, double) const override {
        return role == FontRole::LongText ? reading_ : control_;
    }

  private:
    double control_;
    double reading_;
};

TEST(TextFaces, LongTextIsMeasuredInTheLowerOfTheTwoFaces) {
    const Font font;
    EXPECT_EQ(TwoFaceMeasure(600, 450).WrappedTextHeight(LongCaption(), font, 3000), 450);
    EXPECT_EQ(TwoFaceMeasure(600, 900).WrappedTextHeight(LongCaption(), font, 3000), 600);
    // A short text is never shown in the reading face.
    EXPECT_EQ(TwoFaceMeasure(600, 450).WrappedTextHeight("الأساسي", font, 3000), 600);
}

}  // namespace
}  // namespace zanbarud
