/*
 * Turns a print or preview outcome into modal boxes run one after another, so a warning is
 * dismissed before the PDF file dialog opens.
 */
#include "qt/qt_print_messages.hpp"

#include <QMessageBox>

#include "model/program_version.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_pdf_file.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

void ShowPrintWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ToQString(kProgramTitle), text, QMessageBox::Ok, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    // Declared after the box, so it spans exec() and ends before the box is destroyed.
    ModalScope scope;
    box.exec();
}

void ShowPrintFollowUp(PrintRoute route, PrintOutcome outcome, const std::vector<PageText>& texts,
                       std::string_view subject, QWidget* parent) {
    const PrintFollowUp next = FollowUpOf(route, outcome);
    // Tested separately from the offer: either can come without the other.
    if (!next.warning.empty()) ShowPrintWarning(parent, ToQString(next.warning));
    if (next.offerPdf) OfferPdfFile(texts, subject, parent);
}

}  // namespace zanbarud
