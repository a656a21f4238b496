/*
 * Drives the right-click menu of the salary tables through the running program and checks what
 * each command leaves behind: a window, a preview, a PDF file or clipboard text. The fixture first
 * selects a rank and step, then RightClick opens the menu on a row and Choose triggers one of its
 * commands by text. A command runs to its end inside the trigger, dialogs included, so the tests
 * queue the answers with the shared watcher before choosing. Afterwards they compare the boxes and
 * dialogs the watcher recorded, the files in the temporary folder, and the selection, which a
 * right click must leave alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include "model/program_version.hpp"
#include "program_fixture.hpp"

namespace zanbarud::testing {
namespace {

// Side by side these make the ladder: the step, the basic salary and the net salary, in the order
// the copied text has them.
const char* const kColumns[] = {"List3(0)", "List3(1)", "List3(2)"};

class TableContextMenuTest : public ProgramTest {
  protected:
    // Rows count from zero, so row 4 is step 05. A failed assertion here keeps the test body from
    // running, so no test goes on with another selection.
    void SetUp() override {
        // The worked example: rank six of the general civil service, step 05 selected.
        ClickRow("Combo2", 5);
        ClickRow("List3(1)", 4);
        ASSERT_EQ(Main().StepIndex(), 4);
    }

    // A right click on a row of a column, as the desktop delivers it: the press and release, then the
    // request for a context menu at that place. Returns the menu that opened.
    QMenu* RightClick(const char* column, int row) {
        // A wrong column name or a row past the end gives null, which Choose turns into false, so
        // the caller's assertion fails instead of the test crashing.
        auto* list = As<RowList>(column);
        if (list == nullptr || row >= list->count()) return nullptr;
        const QPoint at = list->RowRect(row).center();
        QTest::mousePress(list, Qt::RightButton, {}, at);
        QTest::mouseRelease(list, Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->mapToGlobal(at));
        // The event is delivered synchronously. The menu has to open without blocking, or this
        // call would not return until the menu had closed and there would be no popup left to
        // find.
        QApplication::sendEvent(list, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Chooses a command of the menu by its text, as a click on it does.
    static bool Choose(QMenu* menu, const char* command) {
        if (menu == nullptr) return false;
        for (QAction* action : menu->actions()) {
            if (action->text() != QString::fromUtf8(command)) continue;
            // The menu goes first, as with a real click, so that it is no longer the active popup
            // when the command opens a dialog of its own.
            menu->hide();
            action->trigger();
            // Returns straight after the command, without going on through the actions of a menu
            // the command may have affected.
            return true;
        }
        return false;
    }
};

TEST_F(TableContextMenuTest, OpensOnEveryColumnWithoutSelectingARowOrRunningAHandler) {
    for (const char* column : kColumns) {
        SCOPED_TRACE(column);
        // The step selection rewrites the caption; a caption of our own shows that it never ran.
        Main().SetCaption("لم يتغير");
        // Row 10 is not the selected row 4, so a right click that moved the selection would show
        // in the checks below.
        QMenu* menu = RightClick(column, 10);
        ASSERT_NE(menu, nullptr);
        QStringList commands;
        for (const QAction* action : menu->actions()) commands.push_back(action->text());
        // The separator stands between the page's commands and the career window.
        EXPECT_EQ(commands, QStringList({QString::fromUtf8("معاينة قبل الطباعة"),
                                         QString::fromUtf8("حفظ كملف PDF"), QString::fromUtf8("نسخ السلم"),
                                         QString(), QString::fromUtf8("المسار الوظيفي والبحث بالراتب")}));
        // Closed before the next column's turn, or the next RightClick could find this menu still
        // open and take it for its own.
        menu->close();
        Spin(10);
        EXPECT_EQ(Main().StepIndex(), 4);
        EXPECT_EQ(Main().Caption(), "لم يتغير");
        for (const char* other : kColumns) EXPECT_EQ(SelectedRow(*As<RowList>(other)), 4) << other;
    }
    EXPECT_TRUE(watcher.Boxes().empty());
}

TEST_F(TableContextMenuTest, TheCareerCommandOpensItsWindowOnTheSelectedStep) {
    ASSERT_TRUE(Choose(RightClick("List3(2)", 4), "المسار الوظيفي والبحث بالراتب"));
    Spin(50);
    Window* career = Shown("Form6");
    ASSERT_NE(career, nullptr);
    EXPECT_TRUE(Main().Visible());
    QWidget* start = WidgetIn(*career, "Label1");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    auto* years = qobject_cast<RowList*>(WidgetIn(*career, "List2(2)"));
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->count(), 11);
    // The career starts from the step selected in the ladder: index 4, shown as 05. The eleven
    // rows are years 0 to 10.
    EXPECT_EQ(years->Text(0), QStringLiteral("05"));
    EXPECT_TRUE(watcher.Boxes().empty());
}

// The career window's tables take the same menu for their own page, and copy their own table.
TEST_F(TableContextMenuTest, TheCareerTablesOfferTheirPageAndCopyTheirTable) {
    ASSERT_TRUE(Main().OpenWindow("Form6"));
    Spin(50);
    Window* career = Shown("Form6");
    ASSERT_NE(career, nullptr);
    auto* rows = qobject_cast<RowList*>(WidgetIn(*career, "List2(3)"));
    ASSERT_NE(rows, nullptr);
    const QPoint at = rows->RowRect(0).center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, rows->mapToGlobal(at));
    QApplication::sendEvent(rows, &request);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList commands;
    for (const QAction* action : menu->actions()) commands.push_back(action->text());
    // No separator and no career command here, unlike the ladder's menu: the career window is
    // already open.
    EXPECT_EQ(commands, QStringList({QString::fromUtf8("معاينة قبل الطباعة"),
                                     QString::fromUtf8("حفظ كملف PDF"), QString::fromUtf8("نسخ الجدول")}));
    // Queued before the command, because the message box opens, and waits for its answer, inside
    // the trigger.
    watcher.Answer(QMessageBox::Ok);
    ASSERT_TRUE(Choose(menu, "نسخ الجدول"));
    const QString table = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(
        table.startsWith(QString::fromUtf8("السنة\tالمرتبة\tالدرجة\tالأساسي\tالصافي\tمع غلاء المعيشة\r\n")));
    EXPECT_EQ(table.count(QStringLiteral("\r\n")), 12);  // the headings and years 0 … 10
    // Said, as the ladder's copy is.
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, QString::fromUtf8("تم النسخ"));

    // The PDF command writes the page the print button prints.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    // The name is given without an extension; the file is looked for below with .pdf added.
    const QString file = folder.filePath("career");
    watcher.AnswerFileDialog(file);
    QApplication::sendEvent(rows, &request);
    ASSERT_TRUE(Choose(qobject_cast<QMenu*>(QApplication::activePopupWidget()), "حفظ كملف PDF"));
    ASSERT_TRUE(QFile::exists(file + ".pdf"));
    // The file dialog names what it saves.
    EXPECT_EQ(watcher.FileDialogTitles(), std::vector{QString::fromUtf8("حفظ المسار الوظيفي في ملف PDF")});
    const QString page = PdfText(file + ".pdf");
    for (const char* words : {"موظف رسمي", "المرتبة السادسة", "مع غلاء المعيشة", "8100"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words << "\n" << page.toStdString();
    }
}

TEST_F(TableContextMenuTest, PreviewShowsThePrintedPageWithoutThePrintQuestion) {
    // Starts at a count no preview can have, so a dialog that never opened, or one without a
    // preview widget, fails the check for one page.
    int pages = -1;
    watcher.ExpectDialog("QPrintPreviewDialog", [&pages](QDialog& dialog) {
        if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
    });
    ASSERT_TRUE(Choose(RightClick("List3(0)", 2), "معاينة قبل الطباعة"));
    EXPECT_EQ(watcher.DialogsSeen(), 1);
    EXPECT_EQ(pages, 1);
    // Nothing asked, nothing printed, the selection as it was.
    EXPECT_TRUE(watcher.Boxes().empty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Main().StepIndex(), 4);
}

TEST_F(TableContextMenuTest, PdfHoldsTheRankAndEveryRowAsExtractableText) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    const QString file = folder.filePath("chosen");
    watcher.AnswerFileDialog(file);
    // The click is on row 0 while step 05 stays selected; the page still has to hold all fifteen
    // steps, not just the row clicked.
    ASSERT_TRUE(Choose(RightClick("List3(2)", 0), "حفظ كملف PDF"));
    EXPECT_EQ(watcher.FileDialogTitles(), std::vector{QString::fromUtf8("حفظ السلم في ملف PDF")});
    ASSERT_TRUE(QFile::exists(file + ".pdf"));
    EXPECT_TRUE(watcher.Boxes().empty());
    const QString page = PdfText(file + ".pdf");
    for (const char* words : {"سلم رواتب موظف رسمي", "المرتبة السادسة", "الدرجة", "الراتب", "الصافي"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words << "\n" << page.toStdString();
    }
    EXPECT_EQ(LadderLinesOn(page), 15) << page.toStdString();
}

TEST_F(TableContextMenuTest, CancellingTheFileDialogWritesNothing) {
    // An empty name stands for a cancelled dialog.
    watcher.AnswerFileDialog(QString());
    ASSERT_TRUE(Choose(RightClick("List3(1)", 0), "حفظ كملف PDF"));
    // Shows that the dialog was really offered, so the empty folder comes from cancelling and not
    // from a command that did nothing.
    EXPECT_EQ(watcher.FileDialogs(), 1);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TableContextMenuTest, CopyPutsTheWholeLadderWithItsHeadingsOnTheClipboardAndSaysSo) {
    struct Case {
        bool allowance;
        const char* netHeading;
    };
    // The order matters: both cases share one window, and the click on the check box in the second
    // stays in force. The case without the allowance must come first.
    for (const Case& c : {Case{false, "الصافي"}, Case{true, "الصافي +15%"}}) {
        SCOPED_TRACE(c.netHeading);
        if (c.allowance) QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
        // Known text without a line break, so a command that copied nothing fails the check of the
        // ending below.
        QGuiApplication::clipboard()->setText("قبل");
        watcher.Answer(QMessageBox::Ok);
        ASSERT_TRUE(Choose(RightClick("List3(1)", 3), "نسخ السلم"));
        const QString text = QGuiApplication::clipboard()->text();
        ASSERT_TRUE(text.endsWith("\r\n"));
        // The last line break is cut off first, or the split would give an empty seventeenth line.
        // Sixteen are left: the headings and fifteen steps.
        const QStringList lines = text.chopped(2).split("\r\n");
        ASSERT_EQ(lines.size(), 16);
        EXPECT_EQ(lines[0], QString::fromUtf8("الدرجة\tالأساسي\t") + QString::fromUtf8(c.netHeading));
        for (int i = 0; i < 15; ++i) {
            // Compared with what the lists show at that moment, so the copy must follow the net
            // column when the allowance changes it.
            const QString row = As<RowList>("List3(0)")->Text(i) + '\t' + As<RowList>("List3(1)")->Text(i) +
                                '\t' + As<RowList>("List3(2)")->Text(i);
            EXPECT_EQ(lines[i + 1], row);
        }
        EXPECT_EQ(lines[5], QString::fromUtf8(c.allowance ? "05\t5450\t6377.00" : "05\t5450\t5559.50"));
    }
    // Each copy says so, as the copies of single figures do.
    ASSERT_EQ(watcher.Boxes().size(), 2u);
    for (const ModalWatcher::Seen& box : watcher.Boxes()) {
        EXPECT_EQ(box.text, QString::fromUtf8("تم النسخ"));
        EXPECT_EQ(box.title, ToQString(kProgramTitle));
    }
}

}  // namespace
}  // namespace zanbarud::testing
