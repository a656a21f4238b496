/*
 * Drives the program's main window with simulated mouse clicks and key presses, then checks what
 * the widgets, message boxes, clipboard and PDF file show. The fixture starts a fresh program for
 * each test, so every test begins at the start-up selection with an empty folder for its PDF.
 * Widgets are found by their control's name, and several tests compare widget and control to see
 * that the binding carries a change across. Answers to message boxes are queued in the watcher
 * before the click that opens the box.
 */
#include "ui/program.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "model/program_version.hpp"
#include "platform/fakes.hpp"
#include "program_fixture.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_services.hpp"
#include "qt/qt_text.hpp"
#include "qt_fixture.hpp"
#include "ui/form1.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

// The texts that the labels of a container show.
std::set<QString> LabelTexts(QWidget* container) {
    std::set<QString> texts;
    // The search goes through nested children too, and equal texts merge in the set: a caller
    // learns that a text is shown somewhere in the container, not by which label or how often.
    for (const QLabel* label : container->findChildren<QLabel*>()) texts.insert(label->text());
    return texts;
}

TEST_F(ProgramTest, MainWindowOpensWithTheStartUpSelectionInItsWidgets) {
    QWidget* top = binding.WidgetOf(Main());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->objectName(), QString("Form1"));
    struct Row {
        const char* list;
        int row;
        const char* text;
    };
    const Row rows[] = {
        {"Combo3", 0, "عام"},  {"Combo1", 0, "موظف رسمي"}, {"Combo2", 0, "المرتبة الاولى"},
        {"List3(0)", 0, "01"}, {"List3(1)", 0, "1725"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.list);
        auto* list = As<RowList>(row.list);
        ASSERT_NE(list, nullptr);
        // Stops the test on a wrong selection, so that the text below is read from a row known to
        // be selected.
        ASSERT_EQ(zanbarud::testing::SelectedRow(*list), row.row);
        EXPECT_EQ(list->Text(row.row), QString::fromUtf8(row.text));
    }
    EXPECT_EQ(As<RowList>("Combo2")->count(), 15);
    EXPECT_EQ(As<RowList>("List3(0)")->count(), 15);
    // Rows count from 0, so the last of the 15 steps is row 14.
    EXPECT_EQ(As<RowList>("List3(0)")->Text(14), QString("15"));
    EXPECT_TRUE(As<QPushButton>("Option1(3)")->isChecked());
    EXPECT_FALSE(As<QPushButton>("Option1(0)")->isChecked());
}

TEST_F(ProgramTest, ClickOnALadderRowShowsThatStepInTheDetails) {
    // The example of the general civil service: rank six, step 05.
    ClickRow("Combo2", 5);
    // Row 5 is the sixth rank, and row 4, clicked next, is step 05.
    EXPECT_EQ(As<RowList>("Combo2")->Text(As<RowList>("Combo2")->CurrentRow()),
              QString::fromUtf8("المرتبة السادسة"));
    ClickRow("List3(1)", 4);
    // A click in one column must select the same row in all three.
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        EXPECT_EQ(zanbarud::testing::SelectedRow(*As<RowList>(column)), 4) << column;
    }
    const std::set<QString> details = LabelTexts(WidgetOf("Frame5"));
    for (const char* figure : {"5", "5450", "35.16", "490.5", "5559.5"}) {
        // Whole label texts are compared, so "5" needs a label of its own and is not found inside
        // "5450".
        EXPECT_TRUE(details.count(QString::fromLatin1(figure)) > 0) << figure;
    }
}

// The widgets show the sentences the window logic made, as they are; a later step replaces them.
TEST_F(ProgramTest, EachFigureOfTheDetailsAndPanelsShowsItsExplanationAsItsTooltip) {
    ClickRow("Combo2", 5);
    ClickRow("List3(1)", 4);
    for (const char* cell :
         {"Label2(1)", "Label2(7)", "Label2(18)", "Label3(0)", "Label5", "Label7", "Label36"}) {
        const Control* control = Main().Find(cell);
        ASSERT_NE(control, nullptr) << cell;
        // Without this, an empty tooltip on both sides would pass the comparison below.
        ASSERT_FALSE(control->ToolTip().empty()) << cell;
        EXPECT_EQ(WidgetOf(cell)->toolTip(), QString::fromStdString(control->ToolTip())) << cell;
    }
    // The sentence ends in the figure itself: 5450 for row 4, then 5715 once row 5 is clicked.
    EXPECT_TRUE(WidgetOf("Label2(1)")->toolTip().endsWith(QStringLiteral(" = 5450")));
    ClickRow("List3(1)", 5);
    EXPECT_TRUE(WidgetOf("Label2(1)")->toolTip().endsWith(QStringLiteral(" = 5715")));
    EXPECT_TRUE(WidgetOf("TextHsab(11)")->toolTip().startsWith(QString::fromUtf8("الصافي")));
}

TEST_F(ProgramTest, TypedKeysReachTheLeaveDaysThroughTheFilter) {
    auto* days = As<QLineEdit>("Text5");
    ASSERT_NE(days, nullptr);
    days->setText(QString());
    // The widget and the control each hold a text; both are emptied so that both must arrive at
    // "12" from the keys alone.
    Main().FindAs<TextBox>("Text5")->SetText("");
    QTest::keyClicks(days, "1a2");
    EXPECT_EQ(days->text(), QString("12"));
    EXPECT_EQ(Main().FindAs<TextBox>("Text5")->Text(), "12");
    // One beep for the one refused key, the "a"; the two digits pass silently.
    EXPECT_EQ(fakes.beeper.Count(), 1);
}

TEST_F(ProgramTest, DoubleClickCopiesTheOvertimeTotalToTheClipboard) {
    // A known other text goes in first, so that the check below cannot pass on something already
    // in the clipboard.
    QGuiApplication::clipboard()->setText("قبل");
    watcher.Answer(QMessageBox::Ok);
    QWidget* total = WidgetOf("Label3(16)");
    ASSERT_NE(total, nullptr);
    DoubleClick(total);
    const std::string shown = std::string(Main().Find("Label3(16)")->DisplayText());
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(shown));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, QString::fromUtf8("تم النسخ"));
    EXPECT_EQ(watcher.Boxes()[0].title, ToQString(kProgramTitle));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(watcher.Boxes()[0].direction, Qt::RightToLeft);
}

TEST_F(ProgramTest, PanelSlidesInSeveralFramesAndRestsAtItsLeft) {
    // Timer1 must be at rest before the click, or the loop below would still be timing the earlier
    // slide.
    WaitForTimer("Timer1", 2000);  // the start-up panel
    QWidget* frame = WidgetOf("Frame10");
    ASSERT_NE(frame, nullptr);
    std::set<int> seen;
    auto* timer = Main().FindAs<Timer>("Timer1");
    QTest::mouseClick(As<QPushButton>("Option1(6)"), Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    // If the click did not start the timer, the loop ends at once and no position is collected,
    // which fails the count below.
    while (timer->Enabled() && clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        // Sampled between short turns of the event loop; the set counts each position once,
        // however often it is seen.
        seen.insert(frame->x());
    }
    EXPECT_FALSE(timer->Enabled());
    // From −3735 in steps of 300 to 632.5 twips: a dozen frames, not a jump.
    EXPECT_GE(seen.size(), 5u);
    EXPECT_EQ(Main().Find("Frame10")->Left(), 632.5);
    EXPECT_EQ(frame->x(), Pixels(632.5, 1));
    EXPECT_EQ(WidgetOf("Frame16")->x(), Pixels(-3615, 1));
}

TEST_F(ProgramTest, PrintingWritesOneA4PageWithTheTitleAndEveryStep) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // PdfText gives an empty text without pdftotext, so the test is skipped rather than failed.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    ClickRow("Combo2", 5);
    watcher.Answer(QMessageBox::Yes);
    QTest::mouseClick(WidgetOf("Image5"), Qt::LeftButton);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Question);
    EXPECT_EQ(watcher.Boxes()[0].defaultButton, QMessageBox::No);
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // The line end after the 1 keeps a count such as 12 from matching.
    EXPECT_TRUE(infoText.contains(QRegularExpression("Pages:\\s+1\\n"))) << infoText.toStdString();
    EXPECT_TRUE(infoText.contains("(A4)")) << infoText.toStdString();

    const QString page = PdfText(pdf);
    for (const char* words : {"سلم رواتب موظف رسمي", "المرتبة السادسة", "الدرجة", "الراتب", "الصافي"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words;
    }
    // The 15 rows as the ladder shows them: step, basic, net.
    ASSERT_EQ(Main().LadderBasics().size(), 15u);
    // Each row is searched for after the last one found, so 15 means that all rows are there and
    // in the ladder's order.
    EXPECT_EQ(LadderLinesOn(page), 15) << page.toStdString();
}

TEST_F(ProgramTest, DecliningThePrintQuestionWritesNothing) {
    watcher.Answer(QMessageBox::No);
    QTest::mouseClick(WidgetOf("Image5"), Qt::LeftButton);
    EXPECT_EQ(watcher.Boxes().size(), 1u);
    // The folder is new for this test, so a file here could only come from this click.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ProgramTest, AboutWindowTakesTheMainWindowsPlaceAndGivesItBack) {
    QWidget* main = binding.WidgetOf(Main());
    QTest::mouseClick(WidgetOf("Image4"), Qt::LeftButton);
    Window* about = Shown("Form2");
    ASSERT_NE(about, nullptr);
    QWidget* aboutWidget = binding.WidgetOf(*about);
    ASSERT_NE(aboutWidget, nullptr);
    EXPECT_TRUE(aboutWidget->isVisible());
    // Hidden, not destroyed: the same widget is checked again once the other window closes.
    EXPECT_FALSE(main->isVisible());
    QTest::mouseClick(WidgetIn(*about, "Image3"), Qt::LeftButton);
    Spin(20);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(ProgramTest, ExitIconEndsTheProgram) {
    QTest::mouseClick(WidgetOf("Image3"), Qt::LeftButton);
    // Quitting is only recorded as a request here, so the test can read it and run on.
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
}  // namespace zanbarud
