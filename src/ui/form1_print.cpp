#include <algorithm>
#include <string>

#include "model/program_version.hpp"
#include "platform/services.hpp"
#include "ui/accessible_names.hpp"
#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"
#include "ui/input_filter.hpp"
#include "ui/print_page.hpp"

namespace zanbarud {

using namespace form1_texts;

PrintedPage Form1::LadderPage() const {
    // The ladder as the columns show it, the allowance included when the switch put it there.
    return BuildLadderPage(combo1_.List(combo1_.ListIndex()), combo2_.List(combo2_.ListIndex()), *list3_[0],
                           *list3_[1], *list3_[2]);
}

bool Form1::IsLadderColumn(const Control& control) const {
    return std::find(list3_.begin(), list3_.end(), &control) != list3_.end();
}

std::string Form1::LadderTable() const {
    std::string text;
    for (std::size_t c = 0; c < list3_.size(); ++c) {
        // The heading as it is read aloud: the net heading without the trailing blank it carries on screen.
        text.append(c == 0 ? "" : "\t").append(AccessibleName(*list3_[c]));
    }
    text.append("\r\n");
    for (int row = 0; row < list3_[0]->ListCount(); ++row) {
        for (std::size_t c = 0; c < list3_.size(); ++c)
            text.append(c == 0 ? "" : "\t").append(list3_[c]->List(row));
        text.append("\r\n");
    }
    return text;
}

void Form1::CopyLadder() { CopyFigure(LadderTable(), services_); }

void Form1::PrintScale() {
    shape6_.SetVisible(false);

    const std::string_view scaleName = combo1_.List(combo1_.ListIndex());
    const std::string_view rankName = combo2_.List(combo2_.ListIndex());

    MessageRequest question;
    question.text.append(kPrintQuestion).append(kPrintTitle).append(scaleName).append(" ").append(rankName);
    question.title = std::string(kProgramTitle);
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    services_.messages.Ask(question, [this](MessageAnswer answer) {
        if (answer == MessageAnswer::Yes) PrintPage(LadderPage(), services_.printer);
    });
}

}  // namespace zanbarud
