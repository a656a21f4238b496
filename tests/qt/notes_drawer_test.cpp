#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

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
