/*
 * Carries out the program's requests to the user and the desktop through Qt: message boxes,
 * clipboard, beep, opening addresses, starting a calculator and ending a print job. Most calls
 * stand alone and hand their text over as a QString. Printing is the exception: EndDocument takes
 * the texts and subject gathered before it and sends them either to a PDF file or to the printer.
 * An address that is refused or a calculator that is not found ends the call silently, while a PDF
 * that cannot be saved is reported.
 */
#include "qt/qt_services.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

#include "qt/qt_modal.hpp"
#include "qt/qt_pdf_file.hpp"
#include "qt/qt_print_messages.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

// ---------------------------------------------------------------------------------------------------------
// Message box

MessageAnswer QtMessageBox::Show(const MessageRequest& request) {
    const bool question = request.buttons == MessageButtons::YesNo;
    QMessageBox box(request.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                    ToQString(request.title), ToDisplayText(request.text),
                    question ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setLayoutDirection(request.rightAligned ? Qt::RightToLeft : Qt::LeftToRight);
    if (request.rightAligned) {
        // The label is found by the object name Qt gives it inside the box. If a Qt version names
        // it otherwise, the search gives null and the text just keeps its default alignment.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            // In a right-to-left layout Qt mirrors AlignRight to the left; AlignAbsolute keeps it
            // on the right.
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    }
    if (question) {
        // Both Enter and Escape, as well as closing the box, answer No, so Yes takes a deliberate
        // choice.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    int result = 0;
    {
        // The inner block ends the scope as soon as the box closes, before the answer is worked
        // out.
        ModalScope scope;
        result = box.exec();
    }
    if (!question) return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// ---------------------------------------------------------------------------------------------------------
// Clipboard and beep

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetText(std::string_view text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

void QtBeeper::Beep() { QApplication::beep(); }

// ---------------------------------------------------------------------------------------------------------
// Shell

void QtShell::OpenAddress(std::string_view address) {
    const QUrl url(ToQString(address), QUrl::StrictMode);
    // Only web and mail addresses: a file or program path never reaches the desktop's opener from here.
    const QString scheme = url.scheme().toLower();
    // An address without a scheme has an empty one here and is dropped like any other that is not
    // listed.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto"))) {
        return;
    }
    QDesktopServices::openUrl(url);
}

// The order is the order of preference, since FindProgram returns the first one it finds.
const QStringList& QtShell::CalculatorPrograms() {
    static const QStringList programs = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),        QStringLiteral("mate-calc"),
        QStringLiteral("galculator"),       QStringLiteral("qalculate-qt"), QStringLiteral("xcalc"),
    };
    return programs;
}

// Programs are the outer loop, so preference beats folder order: with xcalc in the first folder
// and kcalc in the second, kcalc is returned. An empty searchPath means the PATH of the
// environment. The result is an absolute path, or an empty string when nothing executable matches.
QString QtShell::FindProgram(const QStringList& programs, const QStringList& searchPath) {
    QStringList path = searchPath;
    if (path.isEmpty()) {
        path = QProcessEnvironment::systemEnvironment()
                   .value(QStringLiteral("PATH"))
                   .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    }
    for (const QString& program : programs) {
        for (const QString& folder : path) {
            const QFileInfo candidate(QDir(folder), program);
            if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
        }
    }
    return {};
}

void QtShell::StartCalculator() {
    const QString program = FindProgram(CalculatorPrograms());
    if (program.isEmpty()) return;
    // The calculators open at their own size; none of them takes a common "maximised" option. What they
    // write (a desktop calculator's own warnings) is theirs, not the program's output.
    QProcess calculator;
    calculator.setProgram(program);
    calculator.setStandardOutputFile(QProcess::nullDevice());
    calculator.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the calculator lives on after this local QProcess is destroyed; a process begun
    // with start would be killed by the destructor.
    calculator.startDetached();
}

// ---------------------------------------------------------------------------------------------------------
// Printer

void QtPrinter::EndDocument() {
    const std::vector<PageText> items = TakeTexts();
    // Emptied before either route is taken, so the next document does not inherit this subject,
    // even when the PDF branch returns early.
    const std::string subject = std::exchange(subject_, {});
    // A file name set here replaces the printer altogether: print_ is not called and no print
    // follow-up is shown.
    if (!pdfFile_.isEmpty()) {
        if (!SavePagePdf(items, pdfFile_)) ShowPdfSaveFailed(QApplication::activeWindow(), pdfFile_);
        return;
    }
    const PrintOutcome outcome = print_([&items](QPainter& painter) { PaintPageTexts(painter, items); });
    // Gets the same items and subject again along with the outcome, so items has to stay intact
    // after painting.
    ShowPrintFollowUp(PrintRoute::Printer, outcome, items, subject, QApplication::activeWindow());
}

}  // namespace zanbarud
