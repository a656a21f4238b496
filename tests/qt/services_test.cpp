#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "qt/qt_fonts.hpp"
#include "qt/qt_print_module.hpp"
#include "qt/qt_services.hpp"
#include "qt/qt_table_menu.hpp"
#include "qt/qt_text.hpp"
#include "qt_fixture.hpp"

namespace zanbarud {
namespace {

using testing::QtTest;

class ServicesTest : public QtTest {};

TEST_F(ServicesTest, MessageBoxShowsTheRequestAndTellsYesFromNo) {
    QtMessageBox messages;
    struct Row {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::StandardButton press;  // NoButton: Enter on the default button
        MessageAnswer expected;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton shownDefault;
        QStringList shownButtons;  // right to left, in Qt's Arabic
    };
    const Row rows[] = {
        {MessageButtons::Ok,
         MessageIcon::None,
         QMessageBox::Ok,
         MessageAnswer::Ok,
         QMessageBox::NoIcon,
         QMessageBox::NoButton,
         {"حسنًا"}},
        {MessageButtons::YesNo,
         MessageIcon::Question,
         QMessageBox::Yes,
         MessageAnswer::Yes,
         QMessageBox::Question,
         QMessageBox::No,
         {"نعم", "لا"}},
        {MessageButtons::YesNo,
         MessageIcon::Question,
         QMessageBox::No,
         MessageAnswer::No,
         QMessageBox::Question,
         QMessageBox::No,
         {"نعم", "لا"}},
        // Enter takes the default button, which is No: a hasty key never prints.
        {MessageButtons::YesNo,
         MessageIcon::Question,
         QMessageBox::NoButton,
         MessageAnswer::No,
         QMessageBox::Question,
         QMessageBox::No,
         {"نعم", "لا"}},
    };
    for (const Row& row : rows) {
        if (row.press == QMessageBox::NoButton) {
            watcher.AnswerWithEnter();
        } else {
            watcher.Answer(row.press);
        }
        const MessageAnswer answer =
            messages.Show(MessageRequest{"هل تريد طباعة  سلم رواتب موظف رسمي المرتبة السادسة",
                                         "برنامج زنبرود 4.1", row.buttons, row.icon, true});
        EXPECT_EQ(answer, row.expected);
        ASSERT_FALSE(watcher.Boxes().empty());
        const auto& seen = watcher.Boxes().back();
        EXPECT_EQ(seen.title, QString::fromUtf8("برنامج زنبرود 4.1"));
        EXPECT_EQ(seen.text, QString::fromUtf8("هل تريد طباعة  سلم رواتب موظف رسمي المرتبة السادسة"));
        EXPECT_EQ(seen.icon, row.shownIcon);
        if (row.buttons == MessageButtons::YesNo) {
            EXPECT_EQ(seen.defaultButton, row.shownDefault);
        }
        EXPECT_EQ(seen.direction, Qt::RightToLeft);
        EXPECT_EQ(seen.buttons.join('|').toStdString(), row.shownButtons.join('|').toStdString());
    }
    EXPECT_EQ(watcher.Boxes().size(), std::size(rows));
}

TEST_F(ServicesTest, ClipboardHoldsThePlainTextOrNothing) {
    QtClipboard clipboard;
    clipboard.SetText("18215.62\t5.48");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("18215.62\t5.48"));
    clipboard.SetText("تم");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("تم"));
    clipboard.Clear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(ServicesTest, CalculatorIsTheFirstKnownProgramOnThePath) {
    QTemporaryDir first;
    QTemporaryDir second;
    const auto makeProgram = [](const QTemporaryDir& folder, const char* name, bool executable) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
    };
    makeProgram(first, "xcalc", true);
    makeProgram(second, "kcalc", true);
    makeProgram(first, "gnome-calculator", false);  // not executable: not a program
    const QStringList path = {first.path(), second.path()};
    // kcalc comes before xcalc in the list of calculators, wherever it lies on the path.
    EXPECT_EQ(QtShell::FindProgram(QtShell::CalculatorPrograms(), path), second.filePath("kcalc"));
    EXPECT_EQ(QtShell::FindProgram({"xcalc"}, path), first.filePath("xcalc"));
    EXPECT_TRUE(QtShell::FindProgram({"gnome-calculator"}, path).isEmpty());
    EXPECT_TRUE(QtShell::FindProgram({"mate-calc"}, path).isEmpty());
}

// The calculator's own chatter (a desktop calculator warns about its settings, its themes...) must not land
// on the program's output, where the command line and the user's terminal would see it.
TEST_F(ServicesTest, CalculatorWritesNothingOnTheProgramsOutput) {
    QTemporaryDir folder;
    const QString started = folder.filePath("started");
    QFile program(folder.filePath("xcalc"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\necho 'calculator warning' >&2\necho 'calculator output'\n"
                                 "echo done > '%1'\n")
                      .arg(started)
                      .toUtf8());
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The program's own standard output and error, caught in a file while the calculator starts.
    QFile caught(folder.filePath("caught"));
    ASSERT_TRUE(caught.open(QIODevice::ReadWrite));
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    dup2(caught.handle(), STDOUT_FILENO);
    dup2(caught.handle(), STDERR_FILENO);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    QtShell().StartCalculator();
    qputenv("PATH", path);
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(started) && clock.elapsed() < 5000) Spin(10);
    Spin(50);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);

    ASSERT_TRUE(QFile::exists(started)) << "the calculator did not start";
    caught.seek(0);
    EXPECT_EQ(caught.readAll().toStdString(), "");
}

TEST_F(ServicesTest, PrinterPaintsTheDocumentOnceItEnds) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    QtPrinter printer(pdf);
    printer.SetPage(PaperSize::A4, PaperOrientation::Portrait);
    printer.SetFont(PrintFont{"MS Sans Serif", 16, false, {0, 0, 0}});
    printer.PrintText(2, 1, " سلم رواتب موظف رسمي (المرتبة السادسة)");
    EXPECT_FALSE(QFile::exists(pdf));
    printer.EndDocument();
    ASSERT_TRUE(QFile::exists(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // A4 portrait: 595 × 842 points.
    EXPECT_TRUE(content.contains("/MediaBox [0 0 595") || content.contains("/MediaBox[0 0 595")) << "A4 page";
}

TEST_F(ServicesTest, WithoutAPrinterTheDocumentIsOfferedAsAPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    QTemporaryDir folder;
    const QString chosen = folder.filePath("ladder");  // the extension is added
    QtPrinter printer;
    printer.PrintText(2, 3, "01");
    watcher.AnswerFileDialog(chosen);
    printer.EndDocument();
    EXPECT_EQ(watcher.FileDialogs(), 1);
    EXPECT_TRUE(QFile::exists(chosen + ".pdf"));
    // Cancelling the dialog prints nothing and leaves no file.
    printer.PrintText(2, 3, "02");
    watcher.AnswerFileDialog(QString());
    printer.EndDocument();
    EXPECT_EQ(watcher.FileDialogs(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// A printer that does not take the page, or a print module that cannot be loaded, is said so, and the page
// offered as a PDF file as when there is no printer; a printer that takes it asks nothing. The printers are
// the print module's PDF printers, the refusing one writing where nobody can.
TEST_F(ServicesTest, APrinterThatDoesNotTakeThePageIsSaidAndThePdfFileOffered) {
    const PrintModule* module = LoadPrintModule();
    ASSERT_NE(module, nullptr);
    QTemporaryDir folder;
    struct Row {
        const char* printer;
        QString output;  // none: the module is not there
        PrintOutcome outcome;
        const char* told;  // a box with this text, then the file dialog
    };
    const Row rows[] = {
        {"takes the page", folder.filePath("printed.pdf"), PrintOutcome::Printed, nullptr},
        {"refuses the job", QStringLiteral("/sys/printed.pdf"), PrintOutcome::Failed,
         "تعذرت الطباعة على الطابعة"},
        {"no print module", QString(), PrintOutcome::NoPrintModule, "تعذرت الطباعة: وحدة الطباعة غير متاحة"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.printer);
        const std::size_t boxes = watcher.Boxes().size();
        const int dialogs = watcher.FileDialogs();
        const QString chosen = folder.filePath(QString::fromLatin1(row.printer).replace(' ', '_'));
        std::optional<PrintOutcome> outcome;
        QtPrinter printer([&](const PagePainter& paint) {
            if (row.output.isEmpty()) {
                outcome = PrintOnDefaultPrinter(paint, nullptr);
                return *outcome;
            }
            QPrinter target(QPrinter::HighResolution);
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(row.output);
            outcome = module->printOn(target, paint);
            return *outcome;
        });
        printer.SetSubject("المسار الوظيفي");
        printer.PrintText(2, 3, "01");
        if (row.told != nullptr) {
            watcher.Answer(QMessageBox::Ok);
            watcher.AnswerFileDialog(chosen);
        }
        printer.EndDocument();
        EXPECT_EQ(outcome, row.outcome);
        if (!row.output.isEmpty()) {
            EXPECT_EQ(QFile::exists(row.output), row.told == nullptr);
        }
        ASSERT_EQ(watcher.Boxes().size(), boxes + (row.told != nullptr ? 1 : 0));
        EXPECT_EQ(watcher.FileDialogs(), dialogs + (row.told != nullptr ? 1 : 0));
        EXPECT_EQ(QFile::exists(chosen + ".pdf"), row.told != nullptr);
        if (row.told == nullptr) continue;
        const auto& seen = watcher.Boxes().back();
        EXPECT_EQ(seen.text, QString::fromUtf8(row.told));
        EXPECT_EQ(seen.title, QString::fromUtf8("برنامج زنبرود 4.1"));
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.direction, Qt::RightToLeft);
        EXPECT_EQ(watcher.FileDialogTitles().back(), QString::fromUtf8("حفظ المسار الوظيفي في ملف PDF"));
    }
}

// The preview's own print button goes on as the printer icon does: a printer that does not take the page is
// said so and the page offered as a PDF file; one that takes it, or a preview closed without printing, asks
// nothing. The preview's printer is the print module's PDF printer, as above.
TEST_F(ServicesTest, ThePreviewsPrintButtonIsFollowedAsThePrinterIcon) {
    const PrintModule* module = LoadPrintModule();
    ASSERT_NE(module, nullptr);
    QTemporaryDir folder;
    // Where the preview's printer writes; the module's table holds plain functions, which capture nothing.
    static QString output;
    PrintModule onPdfPrinter = *module;
    onPdfPrinter.previewPage = [](QWidget* parent, const QString& title, const PagePainter& paint) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return LoadPrintModule()->previewOn(printer, parent, title, paint);
    };
    struct Row {
        const char* printer;
        QString output;
        bool prints;  // the print button, else the preview's close box
        bool told;    // the box, then the file dialog
    };
    const Row rows[] = {
        {"takes the page", folder.filePath("printed.pdf"), true, false},
        {"refuses the job", QStringLiteral("/sys/printed.pdf"), true, true},
        {"closed without printing", folder.filePath("closed.pdf"), false, false},
    };
    PrintedPage page;
    page.texts.push_back({2, 3, 14, "01"});
    page.subject = "نتائج البحث بالراتب";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.printer);
        output = row.output;
        const std::size_t boxes = watcher.Boxes().size();
        const int dialogs = watcher.FileDialogs();
        const QString chosen = folder.filePath(QString::fromLatin1(row.printer).replace(' ', '_'));
        bool pressed = false;
        watcher.ExpectDialogToAct("QPrintPreviewDialog", [&](QDialog& preview) {
            if (!row.prints) {
                preview.reject();
                return;
            }
            // The print dialog's OK on the printer as the preview has it.
            watcher.ExpectDialogToAct("QPrintDialog",
                                      [](QDialog& dialog) { dialog.done(QDialog::Accepted); });
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : preview.findChildren<QAction*>()) {
                if (action->text() != print) continue;
                pressed = true;
                action->trigger();
                break;
            }
        });
        if (row.told) {
            watcher.Answer(QMessageBox::Ok);
            watcher.AnswerFileDialog(chosen);
        }
        PreviewPage(page, QString::fromUtf8("معاينة قبل الطباعة"), nullptr, &onPdfPrinter);
        EXPECT_EQ(pressed, row.prints) << "the preview's print button was not found";
        EXPECT_EQ(QFile::exists(row.output), row.prints && !row.told);
        ASSERT_EQ(watcher.Boxes().size(), boxes + (row.told ? 1 : 0));
        EXPECT_EQ(watcher.FileDialogs(), dialogs + (row.told ? 1 : 0));
        EXPECT_EQ(QFile::exists(chosen + ".pdf"), row.told);
        if (row.told) {
            EXPECT_EQ(watcher.Boxes().back().text, QString::fromUtf8("تعذرت الطباعة على الطابعة"));
            EXPECT_EQ(watcher.FileDialogTitles().back(),
                      QString::fromUtf8("حفظ نتائج البحث بالراتب في ملف PDF"));
        }
    }
    EXPECT_EQ(watcher.DialogsSeen(), 5);
}

// A preview asked for when the print module cannot be loaded says there is none.
TEST_F(ServicesTest, WithoutThePrintModuleThePreviewSaysItCannotOpen) {
    watcher.Answer(QMessageBox::Ok);
    PreviewPage(PrintedPage{}, QString::fromUtf8("معاينة قبل الطباعة"), nullptr, nullptr);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              QString::fromUtf8("تعذر فتح المعاينة قبل الطباعة: وحدة الطباعة غير متاحة"));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(watcher.Boxes()[0].direction, Qt::RightToLeft);
    EXPECT_EQ(watcher.DialogsSeen(), 0);
}

TEST(PrintModuleTest, IsFoundInTheBuildTreeAndWhereTheInstallPutsIt) {
    const PrintModule* module = LoadPrintModule();
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->printOnDefaultPrinter, nullptr);
    EXPECT_NE(module->printOn, nullptr);
    EXPECT_NE(module->previewPage, nullptr);
    EXPECT_NE(module->previewOn, nullptr);
    // Installed under any prefix, the program in its binaries' folder and the module in its library folder.
    for (const QString prefix : {"/usr", "/opt/zanbarud", "/home/user/.local"}) {
        EXPECT_EQ(InstalledPrintModulePath(prefix + "/" ZANBARUD_INSTALL_BINDIR),
                  prefix + "/" ZANBARUD_PRINT_MODULE_INSTALL_DIR "/zanbarud_print.so");
    }
}

TEST(FontsTest, TheOldDefaultFaceAndMissingFacesBecomeTheControlFace) {
    struct Row {
        const char* name;
        FontRole role;
        const char* expected;
    };
    const Row rows[] = {
        {"MS Sans Serif", FontRole::Control, "Noto Sans Arabic UI"},
        {"ms sans serif", FontRole::Control, "Noto Sans Arabic UI"},
        {"", FontRole::Control, "Noto Sans Arabic UI"},
        {"No Such Face Anywhere", FontRole::Control, "Noto Sans Arabic UI"},
        {"MS Sans Serif", FontRole::LongText, "Noto Naskh Arabic"},
        {"Noto Kufi Arabic", FontRole::Control, "Noto Kufi Arabic"},  // installed: kept
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ResolveFontFamily(row.name, row.role), QString::fromLatin1(row.expected)) << row.name;
    }
    EXPECT_EQ(FontPixelSize(8.25, 1), 11);
    EXPECT_EQ(FontPixelSize(7.5, 1), 10);
    EXPECT_EQ(FontPixelSize(12, 1), 16);
    // Zoomed, the nearest whole pixel of the zoomed size.
    EXPECT_EQ(FontPixelSize(8.25, 1.5), 17);
    EXPECT_EQ(FontPixelSize(8.25, 2), 22);
    EXPECT_EQ(FontPixelSize(12, 1.25), 20);
}

// The fonts differ in one thing each; asked for twice, in turn, each comes back as its own.
TEST(FontsTest, EachFontIsItsOwnWhateverWasAskedForBefore) {
    struct Row {
        Font font;
        FontRole role;
        double zoom;
        const char* family;
        int pixels;
    };
    const Row rows[] = {
        {Font{"MS Sans Serif", 8.25, false, false}, FontRole::Control, 1, "Noto Sans Arabic UI", 11},
        {Font{"MS Sans Serif", 8.25, false, false}, FontRole::LongText, 1, "Noto Naskh Arabic", 11},
        {Font{"MS Sans Serif", 8.25, false, false}, FontRole::Control, 2, "Noto Sans Arabic UI", 22},
        {Font{"MS Sans Serif", 12, false, false}, FontRole::Control, 1, "Noto Sans Arabic UI", 16},
        {Font{"MS Sans Serif", 8.25, true, false}, FontRole::Control, 1, "Noto Sans Arabic UI", 11},
        {Font{"MS Sans Serif", 8.25, false, true}, FontRole::Control, 1, "Noto Sans Arabic UI", 11},
        {Font{"Noto Kufi Arabic", 8.25, false, false}, FontRole::Control, 1, "Noto Kufi Arabic", 11},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.family);
            const QFont font = ToQFont(row.font, row.role, row.zoom);
            EXPECT_EQ(font.family(), QString::fromLatin1(row.family));
            EXPECT_EQ(font.pixelSize(), row.pixels);
            EXPECT_EQ(font.bold(), row.font.bold);
            EXPECT_EQ(font.underline(), row.font.underline);
        }
    }
}

TEST(TextTest, PositionsCountCharactersNotUtf16UnitsAndCrLfAsTwo) {
    const QString text = QString::fromUtf8("a😀b");  // one character beyond the BMP: two UTF-16 units
    EXPECT_EQ(CodePointIndex(text, 3), 2);
    EXPECT_EQ(Utf16Index(text, 2), 3);
    const QString display = ToDisplayText("سطر\r\nثان");
    EXPECT_EQ(display, QString::fromUtf8("سطر\nثان"));
    EXPECT_EQ(FromDisplayText(display), "سطر\r\nثان");
    EXPECT_EQ(ModelIndexFromDisplay(display, 4), 5);  // after the break
    EXPECT_EQ(DisplayIndexFromModel(display, 5), 4);
}

}  // namespace
}  // namespace zanbarud
