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

zanbarud::PrintOutcome PreviewOn(QPrinter& printer, QWidget* parent, const QString& title,
                                 const zanbarud::PagePainter& paint) {
    PreparePage(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The preview draws the page on the printer turned into its own surface, which always takes it; its print
    // button draws it on the printer itself and then closes the dialog as accepted, which nothing else does.
    // So a page not taken is the print's.
    bool refused = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint, &refused](QPrinter* target) {
                         if (!PaintOn(*target, paint)) refused = true;
                     });
    if (dialog.exec() != QDialog::Accepted) return zanbarud::PrintOutcome::NotPrinted;
    return refused ? zanbarud::PrintOutcome::Failed : zanbarud::PrintOutcome::Printed;
}

zanbarud::PrintOutcome PreviewPage(QWidget* parent, const QString& title,
                                   const zanbarud::PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    return PreviewOn(printer, parent, title, paint);
}

constexpr zanbarud::PrintModule kModule{PrintOnDefaultPrinter, PrintOn, PreviewPage, PreviewOn};

}  // namespace

extern "C" __attribute__((visibility("default"))) const zanbarud::PrintModule* zanbarud_print_module() {
    return &kModule;
}
