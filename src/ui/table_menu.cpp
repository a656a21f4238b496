#include "ui/table_menu.hpp"

#include "ui/form1.hpp"
#include "ui/form1_texts.hpp"
#include "ui/form6.hpp"
#include "ui/form6_texts.hpp"

namespace zanbarud {
namespace {

// The career command is the career window's caption, the career tables' copy its button's.
using form1_texts::kCopyLadderCommand;
using form1_texts::kPdfCommand;
using form1_texts::kPreviewCommand;

constexpr TableMenuItem kLadderMenu[] = {
    {TableCommand::Preview, kPreviewCommand},
    {TableCommand::SavePdf, kPdfCommand},
    {TableCommand::Copy, kCopyLadderCommand},
    {TableCommand::OpenCareer, form6_texts::kCaption, true},
};
constexpr TableMenuItem kCareerTableMenu[] = {
    {TableCommand::Preview, kPreviewCommand},
    {TableCommand::SavePdf, kPdfCommand},
    {TableCommand::Copy, form6_texts::kCopyButton},
};

}  // namespace

std::span<const TableMenuItem> TableMenu(const Control& control) {
    const Window& window = control.OwnerWindow();
    if (const auto* form1 = dynamic_cast<const Form1*>(&window);
        form1 != nullptr && form1->IsLadderColumn(control))
        return kLadderMenu;
    if (const auto* form6 = dynamic_cast<const Form6*>(&window);
        form6 != nullptr && form6->IsTableColumn(control))
        return kCareerTableMenu;
    return {};
}

PrintedPage TableMenuPage(const Control& control) {
    const Window& window = control.OwnerWindow();
    if (const auto* form1 = dynamic_cast<const Form1*>(&window)) return form1->LadderPage();
    if (const auto* form6 = dynamic_cast<const Form6*>(&window)) return form6->PageInView();
    return {};
}

void RunTableCommand(Control& control, TableCommand command) {
    Window& window = control.OwnerWindow();
    auto* form1 = dynamic_cast<Form1*>(&window);
    auto* form6 = dynamic_cast<Form6*>(&window);
    switch (command) {
        case TableCommand::Copy:
            if (form1 != nullptr) form1->CopyLadder();
            if (form6 != nullptr) form6->CopyTableInView();
            break;
        case TableCommand::OpenCareer:
            if (form1 != nullptr) window.OpenWindow("Form6");
            break;
        case TableCommand::Preview:
        case TableCommand::SavePdf:
            break;
    }
}

}  // namespace zanbarud
