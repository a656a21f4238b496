// The printing that needs Qt Print Support, built as a module of its own (see qt/qt_print_module.hpp).
// It knows nothing of the program but the table it hands over.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "qt/qt_print_module.hpp"

namespace {

constexpr const char* kDocumentName = "zanbarud";

void PreparePage(QPrinter& printer) {
    printer.setDocName(QString::fromLatin1(kDocumentName));
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// False when the printer would not start the job or finish it.
bool PaintOn(QPrinter& printer, const zanbarud::PagePainter& paint) {
    PreparePage(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paint(painter);
    return painter.end();
}

zanbarud::PrintOutcome PrintOn(QPrinter& printer, const zanbarud::PagePainter& paint) {
    return PaintOn(printer, paint) ? zanbarud::PrintOutcome::Printed : zanbarud::PrintOutcome::Failed;
}

zanbarud::PrintOutcome PrintOnDefaultPrinter(const zanbarud::PagePainter& paint) {
    // Without a printer QPrinter would quietly make a PDF without a file; the caller offers a file instead.
    if (QPrinterInfo::availablePrinters().isEmpty()) return zanbarud::PrintOutcome::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    printer.setOutputFormat(QPrinter::NativeFormat);
    return PrintOn(printer, paint);
}

void PreviewPage(QWidget* parent, const QString& title, const zanbarud::PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePage(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { PaintOn(*target, paint); });
    dialog.exec();
}

constexpr zanbarud::PrintModule kModule{PrintOnDefaultPrinter, PrintOn, PreviewPage};

}  // namespace

extern "C" __attribute__((visibility("default"))) const zanbarud::PrintModule* zanbarud_print_module() {
    return &kModule;
}
