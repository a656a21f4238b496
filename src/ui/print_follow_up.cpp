#include "ui/print_follow_up.hpp"

#include "ui/print_texts.hpp"

namespace zanbarud {

PrintFollowUp FollowUpOf(PrintRoute route, PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::Printed:
        case PrintOutcome::NotPrinted:
            return {};
        // With no printer at all the file is the only way to a page, and needs no word.
        case PrintOutcome::NoPrinter:
            return {{}, true};
        // A printer the user has, or believes he has, did not print: without a word the file dialog would
        // look like a printer's own question.
        case PrintOutcome::Failed:
            return {print_texts::kPrintFailed, true};
        case PrintOutcome::NoPrintModule:
            if (route == PrintRoute::Preview) return {print_texts::kPreviewUnavailable, false};
            return {print_texts::kPrintUnavailable, true};
    }
    return {};
}

std::string PdfDialogTitle(std::string_view subject) {
    std::string title(print_texts::kPdfDialogTitleStart);
    return title.append(subject).append(print_texts::kPdfDialogTitleEnd);
}

}  // namespace zanbarud
