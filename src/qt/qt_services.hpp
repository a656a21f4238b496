#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.hpp"
#include "qt/qt_print_module.hpp"
#include "qt/qt_print_page.hpp"

namespace zanbarud {

// Message boxes as QMessageBox: the request's title, the text aligned right for right-to-left reading, Yes
// and No with No as the default, the question icon when asked for. Modal to the whole application.
class QtMessageBox : public MessageBoxService {
  public:
    MessageAnswer Show(const MessageRequest& request) override;
};

class QtClipboard : public Clipboard {
  public:
    void Clear() override;
    void SetText(std::string_view text) override;
};

class QtBeeper : public Beeper {
  public:
    void Beep() override;
};

// The web browser and mail program of the desktop for addresses; for the calculator the first of the usual
// desktop calculators found on the search path, its output going nowhere. Only these fixed program names are
// ever started, never a text from the windows, and nothing is waited for.
class QtShell : public Shell {
  public:
    void OpenAddress(std::string_view address) override;
    void StartCalculator() override;

    // The calculators tried, in order.
    static const QStringList& CalculatorPrograms();
    // The full path of the first of `programs` found on `searchPath` (the PATH when empty), or empty.
    static QString FindProgram(const QStringList& programs, const QStringList& searchPath = {});
};

// One document at a time, kept until its end and then painted sheet by sheet: the system's default printer,
// A4 portrait, texts placed from the page's top left corner in centimetres, the left end of each text at its
// position. With no printer installed Qt would quietly make a PDF without a file; the user is offered a PDF
// file to save instead (cancelling prints nothing; a file that cannot be written is said so). A printer that
// does not take the page, or a print module that cannot be loaded, is said so, and the file offered the same
// way.
class QtPrinter : public PageRecorder {
  public:
    // Sends a painted document to a printer.
    using PrintJob = std::function<PrintOutcome(const PagePainter& paint)>;

    QtPrinter() : QtPrinter(QString()) {}
    // Prints into this PDF file instead of a printer (for a PDF printer and the tests).
    explicit QtPrinter(QString pdfFile)
        : QtPrinter(std::move(pdfFile),
                    [](const PagePainter& paint) { return PrintOnDefaultPrinter(paint); }) {}
    // Prints with `print` instead of on the default printer (for the tests).
    explicit QtPrinter(PrintJob print) : QtPrinter(QString(), std::move(print)) {}

    // Paints the document kept so far, a page for each of its sheets; A4 portrait is the only page there is.
    void EndDocument() override;
    // Named in the PDF file dialog when the document is offered as a file.
    void SetSubject(std::string_view subject) override { subject_ = subject; }

  private:
    QtPrinter(QString pdfFile, PrintJob print)
        : PageRecorder(PrintFont{"MS Sans Serif", 10, false, {0, 0, 0}}),
          pdfFile_(std::move(pdfFile)),
          print_(std::move(print)) {}

    QString pdfFile_;
    PrintJob print_;
    std::string subject_;
};

}  // namespace zanbarud
