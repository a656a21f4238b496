#include <cmath>
#include <string>

#include "platform/calendar.hpp"
#include "platform/clock.hpp"
#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"
#include "ui/hover_frame.hpp"

namespace zanbarud {
namespace {

// The panel area is 5000 twips wide; a panel rests centred in it.
constexpr double kPanelAreaWidth = 5000;
constexpr double kSlideStep = 300;
// The drawer's last step lands past 200 and is pulled back to the window edge.
constexpr double kDrawerSnap = 200;
constexpr double kDrawerClosedLeft = -5800;
constexpr int kHalfMinute = 30;

constexpr Rgb kButtonBack{241, 244, 252};
constexpr Rgb kButtonHoverBack{226, 238, 252};
constexpr Rgb kLinkHover{0, 0, 192};
constexpr Rgb kBlack{0, 0, 0};

}  // namespace

void Form1::ShowPanel(int index) {
    if (index < 0 || index >= kPanelCount) return;
    for (Frame* frame : panelFrames_) frame->SetLeft(-frame->Width());
    currentPanelIndex_ = index;
    timer1_.SetEnabled(true);
    gratuity_.PanelChosen();
}

void Form1::PressPanelButton(int index) {
    if (index < 0 || index >= kPanelCount) return;
    // Pressing from code would raise the button's Click, which would choose the panel a second time.
    pressingPanelButton_ = true;
    option1_[static_cast<std::size_t>(index)]->SetValue(true);
    pressingPanelButton_ = false;
}

void Form1::PanelSlideStep() {
    Frame& frame = *panelFrames_[static_cast<std::size_t>(currentPanelIndex_)];
    frame.SetLeft(frame.Left() + kSlideStep);
    const auto resting = static_cast<float>((kPanelAreaWidth - frame.Width()) / 2);
    if (resting >= frame.Left()) return;
    frame.SetLeft(resting);
    timer1_.SetEnabled(false);
}

void Form1::ToggleNotesDrawer(int index) {
    if (index == 1) {
        image2_[1]->SendToBack();
        frame9_.BringToFront();
        timer2_.SetEnabled(true);
    } else if (index == 0) {
        image2_[0]->SendToBack();
        // Closing stops a slide still under way, or the drawer would come back out by itself.
        timer2_.SetEnabled(false);
        frame9_.SetLeft(kDrawerClosedLeft);
    }
}

void Form1::NotesSlideStep() {
    frame9_.SetLeft(frame9_.Left() + kSlideStep);
    if (frame9_.Left() > kDrawerSnap) {
        frame9_.SetLeft(0);
        timer2_.SetEnabled(false);
    }
}

void Form1::ClockTick() {
    // Hijri during seconds 0 to 30 of every minute, Gregorian during 31 to 59.
    services_.calendar.Select(CalendarKind::Hijri);
    if (Calendar::Seconds(services_.clock.Now()) > kHalfMinute) {
        services_.calendar.Select(CalendarKind::Gregorian);
    }
    WriteClockLine();
}

void Form1::WriteClockLine() {
    const DateTime now = services_.clock.Now();
    const Calendar& calendar = services_.calendar;
    std::string line = calendar.FormatDate(now, "dddd");
    line += " - ";
    line += calendar.FormatDate(now, "yyyy/mm/dd");
    line += "\r\n";
    line += calendar.FormatTime(now);
    label9_.SetCaption(line);
}

void Form1::ToggleWideLayout() {
    if (command4_.Caption() == "<<") {
        command4_.SetCaption(">>");
        SetWidth(kWideWidth);
        picture4_.SendToBack();
        picture4_.SetLeft(4320);
    } else {
        command4_.SetCaption("<<");
        SetWidth(kNarrowWidth);
        picture4_.BringToFront();
        picture4_.SetLeft(0);
    }
    SetLeft(std::round(App().ScreenWidth() - Width()) / 2);
}

void Form1::FitScreen(double screenWidth, bool systemCalculator) {
    if (!systemCalculator) {
        image6_.SetEnabled(false);
        image6_.SetToolTip(form1_texts::kNoSystemCalculatorTip);
    }
    if (screenWidth < Width() && Width() > kNarrowWidth && App().AcceptsInput(command4_)) command4_.Click();
}

void Form1::ShowHoverFrame(const Control& over) { ShowHoverFrameOver(shape6_, over); }

void Form1::HoverPanelButton(int index) {
    // One highlighted button at a time: the frame moves on only after the pointer crossed the window.
    if (shape7_.Visible()) return;
    OptionButton& button = *option1_[static_cast<std::size_t>(index)];
    button.SetBackColor(kButtonHoverBack);
    shape7_.Move(button.Left(), button.Top(), button.Width(), button.Height());
    shape7_.SetVisible(true);
}

void Form1::HoverLink(Label& link) {
    link.SetFontUnderline(true);
    link.SetForeColor(kLinkHover);
    ShowHoverFrame(link);
}

void Form1::HoverWindowBackground() {
    shape6_.SetVisible(false);
    for (Label* link : {&label30_, &label31_}) {
        link->SetFontUnderline(false);
        link->SetForeColor(kBlack);
    }
    if (shape7_.Visible()) {
        for (OptionButton* button : option1_) button->SetBackColor(kButtonBack);
        shape7_.SetVisible(false);
    }
}

}  // namespace zanbarud
