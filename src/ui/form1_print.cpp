#include <string>

#include "platform/services.hpp"
#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"
#include "ui/program_title.hpp"

namespace zanbarud {
namespace {

using namespace form1_texts;

constexpr double kTitleSize = 16;
constexpr double kBodySize = 14;
// Column positions in centimetres from the left edge of the page, and the first row's line.
constexpr double kStepX = 2;
constexpr double kBasicX = 4;
constexpr double kNetX = 6;
constexpr double kTitleY = 1;
constexpr double kHeadingY = 2;
constexpr double kFirstRowY = 3;

}  // namespace

void Form1::PrintScale() {
    shape6_.SetVisible(false);

    const std::string_view scaleName = combo1_.List(combo1_.ListIndex());
    const std::string_view rankName = combo2_.List(combo2_.ListIndex());

    MessageRequest question;
    question.text.append(kPrintQuestion).append(kPrintTitle).append(scaleName).append(" ").append(rankName);
    question.title = std::string(kProgramTitle);
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    if (services_.messages.Show(question) != MessageAnswer::Yes) return;

    Printer& printer = services_.printer;
    printer.SetPage(PaperSize::A4, PaperOrientation::Portrait);
    printer.SetFont(PrintFont{"MS Sans Serif", kTitleSize, false, Rgb{0, 0, 0}});

    std::string title(kPrintTitle);
    title.append(scaleName).append(" (").append(rankName).append(")");
    printer.PrintText(kStepX, kTitleY, title);

    printer.SetFontSize(kBodySize);
    printer.PrintText(kStepX, kHeadingY, kPrintStep);
    printer.PrintText(kBasicX, kHeadingY, kPrintBasic);
    printer.PrintText(kNetX, kHeadingY, kPrintNet);

    // The ladder as the columns show it, the allowance included when the switch put it there.
    const int rows = list3_[0]->ListCount();
    for (int i = 0; i < rows; ++i) {
        const double y = kFirstRowY + i;
        printer.PrintText(kStepX, y, list3_[0]->List(i));
        printer.PrintText(kBasicX, y, list3_[1]->List(i));
        printer.PrintText(kNetX, y, list3_[2]->List(i));
    }
    printer.EndDocument();
}

}  // namespace zanbarud
