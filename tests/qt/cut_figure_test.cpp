#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "program_fixture.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

// A figure wider than its cell never shows as a smaller number: the cell shows an ellipsis after the leading
// digits it keeps, its tooltip and its copy give the whole figure; a figure that fits shows whole.
TEST_F(ProgramTest, AFigureTooWideForItsCellShowsItIsCutAndGivesItselfWhole) {
    QTest::mouseClick(As<QPushButton>("Option1(4)"), Qt::LeftButton);
    WaitForTimer("Timer1", 3000);
    auto* days = As<QLineEdit>("Text4");
    ASSERT_NE(days, nullptr);
    days->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(days, "999999999999999999999999");
    Spin(20);

    struct Case {
        const char* cell;
        bool cut;
    };
    for (const Case& c : {Case{"Label28", true}, Case{"Label24", true}, Case{"Label27", false}}) {
        SCOPED_TRACE(c.cell);
        const QString whole = ToQString(Main().Find(c.cell)->DisplayText());
        auto* cell = As<QLabel>(c.cell);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->isVisible());
        QString shown = cell->text();
        shown.remove(QChar(0x2066)).remove(QChar(0x2069));
        if (!c.cut) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        ASSERT_GT(whole.size(), 20);
        // Qt writes the ellipsis as three points where the face has no ellipsis of its own.
        const QString ellipsis =
            shown.endsWith(QChar(0x2026)) ? QString(QChar(0x2026)) : QStringLiteral("...");
        ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
        // The digits it keeps are the leading ones.
        const QString kept = shown.chopped(ellipsis.size());
        EXPECT_GE(kept.size(), 3);
        EXPECT_TRUE(whole.startsWith(kept)) << kept.toStdString();
        EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()), cell->contentsRect().width());
        EXPECT_TRUE(cell->toolTip().contains(whole)) << cell->toolTip().toStdString();
    }

    const QString cutWhole = ToQString(Main().Find("Label28")->DisplayText());

    // The copy takes the whole figure.
    watcher.Answer(QMessageBox::Ok);
    QTest::mouseClick(As<QLabel>("Label24"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(Main().Find("Label24")->DisplayText()));

    // Back to a figure that fits: shown whole again, without the ellipsis or the whole-figure tooltip.
    days->selectAll();
    QTest::keyClick(days, Qt::Key_Backspace);
    QTest::keyClicks(days, "10");
    Spin(20);
    const QString whole = ToQString(Main().Find("Label28")->DisplayText());
    EXPECT_EQ(As<QLabel>("Label28")->text(), whole);
    EXPECT_FALSE(As<QLabel>("Label28")->toolTip().startsWith(whole + QLatin1Char('\n')));
    EXPECT_FALSE(As<QLabel>("Label28")->toolTip().contains(cutWhole))
        << As<QLabel>("Label28")->toolTip().toStdString();
}

// A result field behaves alike: cut with an ellipsis while it has no focus, whole when the user works in it.
TEST_F(ProgramTest, AResultFieldTooNarrowForItsFigureShowsItIsCutUntilFocused) {
    QTest::mouseClick(As<QPushButton>("Option1(6)"), Qt::LeftButton);
    WaitForTimer("Timer1", 3000);
    auto* basic = As<QLineEdit>("TextHsab(0)");
    auto* result = As<QLineEdit>("TextHsab(11)");
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(result, nullptr);
    const QString fitting = result->text();
    EXPECT_EQ(fitting, ToQString(Main().Find("TextHsab(11)")->DisplayText()));

    basic->setFocus(Qt::OtherFocusReason);
    basic->selectAll();
    QTest::keyClicks(basic, "999999999999999999999999");
    const QString whole = ToQString(Main().Find("TextHsab(11)")->DisplayText());
    ASSERT_EQ(whole, QString("1000000000000000000000000"));
    QString shown = result->text();
    shown.remove(QChar(0x2066)).remove(QChar(0x2069));
    const QString ellipsis = shown.endsWith(QChar(0x2026)) ? QString(QChar(0x2026)) : QStringLiteral("...");
    ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(ellipsis.size())));
    EXPECT_GE(shown.size(), 4);
    EXPECT_TRUE(result->toolTip().contains(whole)) << result->toolTip().toStdString();

    // In the field, the figure is there whole to read and select; leaving it, cut again.
    result->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(result->text(), whole);
    result->selectAll();
    EXPECT_EQ(result->selectedText(), whole);
    basic->setFocus(Qt::OtherFocusReason);
    EXPECT_NE(result->text(), whole);

    // A figure that fits again shows whole, its tooltip its own.
    basic->selectAll();
    QTest::keyClicks(basic, "4390");
    EXPECT_EQ(result->text(), ToQString(Main().Find("TextHsab(11)")->DisplayText()));
    EXPECT_FALSE(result->toolTip().startsWith(whole));
}

// A figure cell, which takes the focus, is drawn as QLabel draws it through the text document it makes a
// focusable label, before it has one as after, enabled or disabled (a document greys its text its own way).
TEST_F(ProgramTest, AFigureCellIsDrawnAsThroughItsTextDocumentBeforeItHasOne) {
    QWidget* top = binding.WidgetOf(Main());
    Activate(top);
    WaitForTimer("Timer1", 2000);
    const auto grab = [](QLabel& cell, bool enabled) {
        cell.setEnabled(enabled);
        const QImage image = cell.grab().toImage();
        cell.setEnabled(true);
        return image;
    };
    int cells = 0;
    for (Control* control : Main().Controls()) {
        auto* cell = qobject_cast<QLabel*>(binding.WidgetOf(*control));
        if (cell == nullptr || !cell->isVisibleTo(top) || cell->focusPolicy() == Qt::NoFocus ||
            cell->text().isEmpty() || cell->findChild<QTextDocument*>() != nullptr)
            continue;
        SCOPED_TRACE(cell->objectName().toStdString());
        ++cells;
        const QImage enabled = grab(*cell, true);
        const QImage disabled = grab(*cell, false);
        // Given its text again as QLabel takes it, with the text document QLabel makes a focusable label.
        const QString text = cell->text();
        cell->setText(QString());
        cell->setText(text);
        EXPECT_NE(cell->findChild<QTextDocument*>(), nullptr);
        EXPECT_EQ(grab(*cell, true), enabled);
        EXPECT_EQ(grab(*cell, false), disabled);
    }
    EXPECT_GT(cells, 5);
}

}  // namespace
}  // namespace zanbarud
