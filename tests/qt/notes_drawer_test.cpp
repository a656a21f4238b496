#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/text_faces.hpp"
#include "program_fixture.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

class NotesDrawerTest : public ProgramTest {
  protected:
    // A user's click on the list entry that shows this text.
    void ClickEntry(const char* list, const char* text) {
        auto* widget = As<RowList>(list);
        ASSERT_NE(widget, nullptr) << list;
        const int found = static_cast<int>(widget->Rows().indexOf(QString::fromUtf8(text)));
        ASSERT_GE(found, 0) << list << " " << text;
        ASSERT_EQ(widget->Rows().lastIndexOf(QString::fromUtf8(text)), found) << list << " " << text;
        ClickRow(list, found);
    }

    void OpenDrawer() {
        QTest::mouseClick(WidgetOf("Image2(1)"), Qt::LeftButton);
        WaitForTimer("Timer2", 3000);
    }

    QScrollBar* NotesScrollBar() {
        auto* notes = As<QPlainTextEdit>("Text1");
        return notes != nullptr ? notes->verticalScrollBar() : nullptr;
    }
};

TEST_F(NotesDrawerTest, OpensOnTheFirstLineOfTheSelectedRanksNotes) {
    // Open while the start-up rank's notes show, then the user picks the rank.
    OpenDrawer();
    ClickEntry("Combo3", "الصحي");
    ClickEntry("Combo1", "طبيب استشاري");
    QScrollBar* bar = NotesScrollBar();
    ASSERT_NE(bar, nullptr);
    // The notes are longer than the drawer, so that being scrolled down could be seen.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);

    // Read down to the end, then another rank: its notes from their first line, even where they are the
    // same text as the last rank's.
    bar->setValue(bar->maximum());
    ClickEntry("Combo2", "المستوى الثاني");
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    ClickEntry("Combo1", "طبيب اخصائي");
    EXPECT_EQ(bar->value(), 0);
}

// The closed drawer shows the box's edge only: its notes are laid out, and the reading face loaded for them,
// once the drawer opens on them.
TEST_F(NotesDrawerTest, LaysTheNotesOutInTheReadingFaceWhenTheDrawerOpens) {
    ClickEntry("Combo3", "الصحي");
    ClickEntry("Combo1", "طبيب استشاري");
    auto* notes = As<QPlainTextEdit>("Text1");
    ASSERT_NE(notes, nullptr);
    const QString reading = QString::fromLatin1(kTextFontFamily);
    notes->window()->grab();
    EXPECT_EQ(notes->font().family(), reading);
    EXPECT_NE(notes->document()->defaultFont().family(), reading);
    ASSERT_FALSE(notes->toPlainText().isEmpty());

    OpenDrawer();
    notes->window()->grab();
    EXPECT_EQ(notes->document()->defaultFont(), notes->font());
    // Its lines are the reading face's, a scroll bar's worth of them.
    const QTextLayout* first = notes->document()->firstBlock().layout();
    ASSERT_GT(first->lineCount(), 0);
    EXPECT_NEAR(first->lineAt(0).height(), QFontMetricsF(notes->font()).height(), 1);
    EXPECT_GT(NotesScrollBar()->maximum(), 0);
}

TEST_F(NotesDrawerTest, EscClosesTheDrawer) {
    Activate(binding.WidgetOf(Main()));
    OpenDrawer();
    ASSERT_EQ(Main().Find("Frame9")->Left(), 0);
    auto* ladder = As<RowList>("List3(1)");
    ladder->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(ladder, Qt::Key_Escape);
    EXPECT_EQ(Main().Find("Frame9")->Left(), -5800);
    EXPECT_EQ(WidgetOf("Frame9")->x(), Pixels(-5800, 1));
}

}  // namespace
}  // namespace zanbarud
