#include "ui/form2.hpp"

#include <string_view>

#include "notes/about_texts.hpp"
#include "notes/build_settings.hpp"
#include "ui/hover_frame.hpp"
#include "ui/notes_colour_rgb.hpp"

namespace zanbarud {
namespace {

constexpr double kFormWidth = 6105;
constexpr double kFormHeight = 4470;
constexpr double kButtonSize = 450;
constexpr Rgb kBlack{0, 0, 0};

void PlaceText(Label& label, std::string_view text, double left, double top, double width, double height,
               Rgb colour, Alignment alignment) {
    label.Move(left, top, width, height);
    label.SetCaption(text);
    label.SetForeColor(colour);
    label.SetAlignment(alignment);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetWordWrap(true);
}

void PlaceButton(Picture& button, std::string_view image, std::string_view tooltip, double left, double top) {
    button.Move(left, top, kButtonSize, kButtonSize);
    button.SetImage(image);
    button.SetToolTip(tooltip);
    button.SetMouseCursor(Cursor::Hand);
}

}  // namespace

Form2::Form2(Application& app, Services& services, Window& owner)
    : Window(app, "Form2"),
      services_(services),
      owner_(owner),
      image1_(*this, "Image1"),
      label7_(*this, "Label7"),
      label2_(*this, "Label2"),
      label11_(*this, "Label11"),
      label4_(*this, "Label4"),
      label38_(*this, "Label38"),
      image5_(*this, "Image5"),
      image7_(*this, "Image7"),
      image2_(*this, "Image2"),
      image4_(*this, "Image4"),
      label8_(*this, "Label8"),
      image3_(*this, "Image3"),
      label5_(*this, "Label5"),
      shape6_(*this, "Shape6") {
    SetCaption("");
    SetControlBox(false);
    SetBackColor(ToRgb(kAboutBackgroundColour));
    SetOwner(&owner);
    Move(0, 0, kFormWidth, kFormHeight);

    const Rgb blue = ToRgb(kAboutTextColour);
    // The name beside the logo, then the version lines and the credit.
    image1_.Move(5280, 60, 720, 720);
    image1_.SetImage("logo");
    PlaceText(label7_, kAboutProgramName, 120, 180, 5040, 420, blue, Alignment::Center);
    label7_.SetFontSize(14);
    label7_.SetFontBold(true);
    // Three lines of 8.25 pt text, 225 twips each.
    PlaceText(label2_, AboutLabel2Text(), 120, 795, 5865, 690, blue, Alignment::Center);
    PlaceText(label11_, CreditText, 120, 1500, 5865, 240, ToRgb(kAboutCreditColour), Alignment::Center);
    label11_.SetMouseCursor(Cursor::Hand);

    // Two dash-dot-dot lines around the note on the scales, and three rectangles: around the thanks, the
    // button row and the update line.
    const Rgb separator = ToRgb(kAboutSeparatorColour);
    for (int i = 0; i < 2; ++i) {
        Line& line = Make<Line>(IndexedName("Line1", i));
        const double y = i == 0 ? 1800 : 2760;
        line.SetPoints(120, y, 5985, y);
        line.SetBorderColor(separator);
        line.SetBorderStyle(LineStyle::DashDotDot);
    }
    const double boxes[][2] = {{2790, 720}, {3540, 510}, {4080, 300}};
    for (int i = 0; i < 3; ++i) {
        Shape& box = Make<Shape>(IndexedName("Shape1", i));
        box.Move(90, boxes[i][0], 5925, boxes[i][1]);
        box.SetBorderColor(separator);
    }

    PlaceText(label4_, kAboutScalesNote, 120, 1860, 5865, 840, blue, Alignment::Right);
    PlaceText(label38_, kAboutThanksText, 120, 2805, 5865, 690, ToRgb(kAboutThanksColour), Alignment::Center);

    PlaceButton(image5_, "feedback", kSendFeedbackTooltip, 5400, 3570);
    PlaceButton(image7_, "latest_version", kLatestVersionTooltip, 4860, 3570);
    PlaceButton(image2_, "forum", ForumTitle, 4320, 3570);
    PlaceButton(image4_, "education_office", EducationOfficeTitle, 3780, 3570);
    PlaceButton(image3_, "back", kAboutBackTooltip, 150, 3570);
    PlaceText(label8_, kAboutLatestVersionLinkText, 660, 3675, 3060, 240, kBlack, Alignment::Center);
    label8_.SetToolTip(kLatestVersionTooltip);
    label8_.SetMouseCursor(Cursor::Hand);

    PlaceText(label5_, kAboutLastUpdateText, 120, 4110, 5865, 240, ToRgb(kAboutLastUpdateTextColour),
              Alignment::Center);
    label5_.SetBackStyle(BackStyle::Opaque);
    label5_.SetBackColor(ToRgb(kAboutLastUpdateBackColour));

    StyleHoverFrame(shape6_);

    // Only the build-time settings are ever opened.
    auto open = [this](std::string_view address) {
        return [this, address] { services_.shell.OpenAddress(address); };
    };
    image1_.OnClick = open(ForumAddress);
    image2_.OnClick = open(ForumAddress);
    image4_.OnClick = open(EducationOfficeAddress);
    image5_.OnClick = open(FeedbackAddress);
    label11_.OnClick = open(FeedbackAddress);
    image7_.OnClick = open(LatestVersionAddress);
    label8_.OnClick = open(LatestVersionAddress);
    image3_.OnClick = [this] { Unload(); };

    for (Picture* button : {&image2_, &image3_, &image4_, &image5_, &image7_}) {
        button->OnMouseMove = [this, button] { HoverButton(*button); };
    }
    label8_.OnMouseMove = [this] { HoverLink(label8_); };
    label11_.OnMouseMove = [this] { HoverLink(label11_); };
    label2_.OnMouseMove = [this] { ResetLinks(); };
    Window::OnMouseMove = [this] {
        ResetLinks();
        shape6_.SetVisible(false);
    };

    OnLoad = [this] { Form_Load(); };
    // Without a title bar the back button is the way out; a close request from the system is refused so
    // that the main window is never left hidden behind nothing.
    OnQueryClose = [] { return false; };
    OnUnload = [this] {
        if (OnClosed) OnClosed();
    };
}

void Form2::Form_Load() {
    SetLeft(owner_.Left() + (owner_.Width() - Width()) / 2);
    SetTop(owner_.Top() + (owner_.Height() - Height()) / 2);
}

void Form2::HoverButton(const Picture& button) { ShowHoverFrameOver(shape6_, button); }

void Form2::HoverLink(Label& link) {
    link.SetFontUnderline(true);
    link.SetForeColor(ToRgb(kAboutLinkHoverColour));
}

void Form2::ResetLinks() {
    for (Label* link : {&label8_, &label11_}) {
        if (link->ForeColor() == kBlack) continue;
        link->SetForeColor(kBlack);
        link->SetFontUnderline(false);
    }
}

}  // namespace zanbarud
