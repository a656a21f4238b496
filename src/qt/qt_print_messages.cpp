#include "qt/qt_print_messages.hpp"

#include <QMessageBox>

#include "model/program_version.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_text.hpp"
#include "ui/print_texts.hpp"

namespace zanbarud {

void ShowPrintWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ToQString(kProgramTitle), text, QMessageBox::Ok, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    ModalScope scope;
    box.exec();
}

void ShowPrintFailed(QWidget* parent) { ShowPrintWarning(parent, ToQString(print_texts::kPrintFailed)); }

void ShowPreviewUnavailable(QWidget* parent) {
    ShowPrintWarning(parent, ToQString(print_texts::kPreviewUnavailable));
}

}  // namespace zanbarud
