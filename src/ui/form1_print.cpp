#include <string>

#include "platform/services.hpp"
#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"
#include "ui/print_page.hpp"
#include "ui/program_title.hpp"

namespace zanbarud {

using namespace form1_texts;

PrintedPage Form1::LadderPage() const {
    // The ladder as the columns show it, the allowance included when the switch put it there.
    return BuildLadderPage(combo1_.List(combo1_.ListIndex()), combo2_.List(combo2_.ListIndex()), *list3_[0],
                           *list3_[1], *list3_[2]);
}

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

    PrintPage(LadderPage(), services_.printer);
}

}  // namespace zanbarud
