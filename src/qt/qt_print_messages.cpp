#include "qt/qt_print_messages.hpp"

#include <QMessageBox>

#include "model/program_version.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

constexpr const char* kPrintFailed = "تعذرت الطباعة على الطابعة";
constexpr const char* kPreviewUnavailable = "تعذر فتح المعاينة قبل الطباعة: وحدة الطباعة غير متاحة";

}  // namespace

void ShowPrintWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ToQString(kProgramTitle), text, QMessageBox::Ok, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    ModalScope scope;
    box.exec();
}

void ShowPrintFailed(QWidget* parent) { ShowPrintWarning(parent, QString::fromUtf8(kPrintFailed)); }

void ShowPreviewUnavailable(QWidget* parent) {
    ShowPrintWarning(parent, QString::fromUtf8(kPreviewUnavailable));
}

}  // namespace zanbarud
