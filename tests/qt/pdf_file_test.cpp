#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <array>
#include <csignal>

#include "qt/qt_pdf_file.hpp"
#include "qt/qt_services.hpp"
#include "qt_fixture.hpp"

namespace zanbarud {
namespace {

using testing::QtTest;

class PdfFileTest : public QtTest {
  protected:
    static void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const std::vector<PageText> page = {
        PageText{PrintFont{"MS Sans Serif", 16, false, {0, 0, 0}}, 2, 1,
                 " سلم رواتب موظف رسمي (المرتبة السادسة)"},
        PageText{PrintFont{"MS Sans Serif", 14, false, {0, 0, 0}}, 2, 3, "01"},
    };
    QTemporaryDir folder;
};

// Each sheet of a document, as the windows print it, is a page of its own in the file, in order.
TEST_F(PdfFileTest, EverySheetIsAPageOfItsOwn) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    PrintedPage document;
    document.font = PrintFont{"MS Sans Serif", 14, false, {0, 0, 0}};
    for (int sheet = 0; sheet < 3; ++sheet)
        document.texts.push_back({2, 2.0 + sheet, 14, std::to_string(111 * (sheet + 1)), sheet});
    const QString file = folder.filePath("sheets.pdf");
    QtPrinter printer(file);
    PrintPage(document, printer);
    QProcess text;
    text.start(pdftotext, {file, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    ASSERT_EQ(pages.size(), 3);
    for (int sheet = 0; sheet < 3; ++sheet)
        EXPECT_EQ(pages[sheet].trimmed(), QString::number(111 * (sheet + 1)));
}

// The dialog adds ".pdf" itself, so its question before replacing a file names the file that would be
// replaced; "No" keeps the dialog open on the old file.
TEST_F(PdfFileTest, ReplacingAFileIsAskedForUnderItsRealName) {
    const QString existing = folder.filePath("report.pdf");
    WriteFile(existing, "old");
    struct Row {
        QMessageBox::StandardButton answer;
        QString expected;  // what the dialog gives back
    };
    for (const Row& row : {Row{QMessageBox::No, QString()}, Row{QMessageBox::Yes, existing}}) {
        watcher.AnswerFileDialog(folder.filePath("report"));
        watcher.Answer(row.answer);
        if (row.answer == QMessageBox::No) watcher.AnswerFileDialog(QString());  // then cancels the dialog
        const std::size_t boxes = watcher.Boxes().size();
        EXPECT_EQ(AskPdfFile(nullptr, "السلم"), row.expected);
        ASSERT_EQ(watcher.Boxes().size(), boxes + 1) << "no question before replacing report.pdf";
        EXPECT_TRUE(watcher.Boxes().back().text.contains("report.pdf"))
            << watcher.Boxes().back().text.toStdString();
    }
    // A new name is taken without a question, with the suffix added.
    watcher.AnswerFileDialog(folder.filePath("new"));
    EXPECT_EQ(AskPdfFile(nullptr, "السلم"), folder.filePath("new.pdf"));
    EXPECT_EQ(ReadFile(existing), QByteArray("old"));
}

// The dialog speaks Arabic, right to left, while its folder box and name line read left to right.
TEST_F(PdfFileTest, DialogSpeaksArabicAndShowsPathsLeftToRight) {
    bool seen = false;
    watcher.ExpectDialog("QFileDialog", [&seen](QDialog& dialog) {
        seen = true;
        EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
        for (const char* name : {"lookInCombo", "fileNameEdit"}) {
            QWidget* box = dialog.findChild<QWidget*>(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight) << name;
        }
        // The folder box draws its path as a left-to-right painter would, though painters start right to
        // left.
        auto* folderBox = dialog.findChild<QComboBox*>("lookInCombo");
        ASSERT_NE(folderBox, nullptr);
        QStyleOptionComboBox option;
        option.initFrom(folderBox);
        option.rect = QRect(0, 0, 300, 24);
        option.currentText = QStringLiteral("/home/user");
        const auto draw = [&option](QStyle* style, bool leftToRight, const QWidget* widget) {
            QImage image(300, 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            // A painter on a widget of the dialog starts in the application's direction.
            painter.setLayoutDirection(leftToRight ? Qt::LeftToRight : Qt::RightToLeft);
            style->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, widget);
            return image;
        };
        EXPECT_EQ(draw(folderBox->style(), false, folderBox), draw(QApplication::style(), true, folderBox));
        auto* label = dialog.findChild<QLabel*>("fileNameLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().contains(QRegularExpression("[A-Za-z]"))) << label->text().toStdString();
    });
    EXPECT_TRUE(AskPdfFile(nullptr, "السلم").isEmpty());
    EXPECT_TRUE(seen);
}

// The program keeps nothing between runs: the file dialog's history and last folder are not left in the
// user's settings (QtProject.conf), whether the dialog is accepted or cancelled.
TEST_F(PdfFileTest, DialogLeavesNoSettingsBehind) {
    QTemporaryDir userSettings;
    for (const QString& answer : {folder.filePath("kept"), QString()}) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings.path());
        watcher.AnswerFileDialog(answer);
        AskPdfFile(nullptr, "السلم");
        EXPECT_EQ(watcher.FileDialogs(), answer.isEmpty() ? 2 : 1);
        EXPECT_TRUE(QDir(userSettings.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << QDir(userSettings.path())
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                   .join(' ')
                   .toStdString();
    }
}

// Where the settings are looked for is the whole process's setting: the dialog puts back the folders it
// found, also when no temporary folder can be made for its own settings (TMPDIR names a file).
TEST_F(PdfFileTest, DialogPutsTheSettingsFoldersBack) {
    QTemporaryDir userSettings;
    const QString notAFolder = folder.filePath("file");
    WriteFile(notAFolder, "");
    const QByteArray temporary = qgetenv("TMPDIR");
    const std::array formats{QSettings::NativeFormat, QSettings::IniFormat};
    for (const bool temporaryFolder : {true, false}) {
        SCOPED_TRACE(temporaryFolder ? "with a temporary folder" : "without");
        for (const QSettings::Format format : formats)
            QSettings::setPath(format, QSettings::UserScope, userSettings.path());
        if (!temporaryFolder) qputenv("TMPDIR", notAFolder.toLocal8Bit());
        watcher.AnswerFileDialog(QString());
        AskPdfFile(nullptr, "السلم");
        if (temporary.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", temporary);
        }
        for (const QSettings::Format format : formats) {
            const QString file =
                QSettings(format, QSettings::UserScope, QStringLiteral("QtProject")).fileName();
            EXPECT_EQ(QFileInfo(file).path().toStdString(), userSettings.path().toStdString()) << format;
        }
    }
}

// A PDF is written whole or not at all: when the disk refuses part of it, the old file stays as it was and
// no half-written file is left.
TEST_F(PdfFileTest, FailedWriteKeepsTheOldFileAndLeavesNoPart) {
    const QString existing = folder.filePath("ladder.pdf");
    WriteFile(existing, "old");
    // Files of this process may not grow past 1 KB for a moment: the page's first bytes go, the rest fail.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = SavePagePdf(page, existing);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadFile(existing), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"ladder.pdf"}));
    // Without the limit the same page replaces it.
    ASSERT_TRUE(SavePagePdf(page, existing));
    EXPECT_TRUE(ReadFile(existing).startsWith("%PDF"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"ladder.pdf"}));
}

// Printing to a PDF file that cannot be written says so, whether the file was named for the printer or
// chosen by the user because there is no printer.
TEST_F(PdfFileTest, PrintingToAFileThatCannotBeWrittenSaysSo) {
    // Nobody, root included, makes files in /sys, and its top holds only folders (the file dialog would read
    // the files of a folder it shows, and some of /proc's never end).
    const QString unwritable = QStringLiteral("/sys/page.pdf");
    struct Row {
        const char* way;
        bool chosen;  // through the file dialog
    };
    for (const Row& row : {Row{"named", false}, Row{"chosen", true}}) {
        SCOPED_TRACE(row.way);
        if (row.chosen && !QPrinterInfo::availablePrinters().isEmpty()) continue;  // a printer would print
        QtPrinter printer(row.chosen ? QString() : unwritable);
        if (row.chosen) watcher.AnswerFileDialog(QStringLiteral("/sys/page"));
        printer.PrintText(2, 3, "01");
        watcher.Answer(QMessageBox::Ok);
        const std::size_t boxes = watcher.Boxes().size();
        printer.EndDocument();
        ASSERT_EQ(watcher.Boxes().size(), boxes + 1);
        EXPECT_TRUE(watcher.Boxes().back().text.startsWith(QString::fromUtf8("تعذر حفظ الملف")))
            << watcher.Boxes().back().text.toStdString();
        EXPECT_EQ(watcher.Boxes().back().direction, Qt::RightToLeft);
    }
}

}  // namespace
}  // namespace zanbarud
