#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "program_fixture.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

// The teacher level dialog opened on the second level, where "إلى الثالث" is preselected.
class TeacherDialogTest : public ProgramTest {
  protected:
    void SetUp() override {
        ClickRow("Combo3", 1);
        OpenDialog();
    }

    // The second level chosen again and the dialog opened by its button, as the active window.
    void OpenDialog() {
        ClickRow("Combo2", 1);
        QTest::mouseClick(WidgetOf("Command2"), Qt::LeftButton);
        dialog = Shown("Form5");
        ASSERT_NE(dialog, nullptr);
        Activate(binding.WidgetOf(*dialog));
    }

    Window* dialog = nullptr;
};

TEST_F(TeacherDialogTest, OkIsTheDefaultButtonAndCancelIsNot) {
    auto* ok = qobject_cast<QPushButton*>(WidgetIn(*dialog, "Command1"));
    auto* cancel = qobject_cast<QPushButton*>(WidgetIn(*dialog, "Command2"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
}

// Enter on any option confirms the level chosen, as OK does, and never changes it.
TEST_F(TeacherDialogTest, EnterOnAnOptionConfirmsThePreselectedLevel) {
    for (const char* option : {"Option1(0)", "Option1(1)", "Option1(3)"}) {
        SCOPED_TRACE(option);
        if (Shown("Form5") == nullptr) {
            ASSERT_NO_FATAL_FAILURE(OpenDialog());
        }
        auto* focus = qobject_cast<QRadioButton*>(WidgetIn(*dialog, option));
        ASSERT_NE(focus, nullptr);
        focus->setFocus(Qt::TabFocusReason);
        watcher.Answer(QMessageBox::Ok);
        QTest::keyClick(focus, Qt::Key_Return);
        Spin(20);
        EXPECT_EQ(Shown("Form5"), nullptr);
        EXPECT_EQ(Main().RankPosition(), 2);
        ASSERT_FALSE(watcher.Boxes().empty());
        EXPECT_TRUE(watcher.Boxes().back().text.contains(QString::fromUtf8("المستوى الثالث")));
        Activate(binding.WidgetOf(Main()));
    }
}

TEST_F(TeacherDialogTest, EnterOnCancelCancels) {
    QWidget* cancel = WidgetIn(*dialog, "Command2");
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    Spin(20);
    EXPECT_EQ(Shown("Form5"), nullptr);
    EXPECT_EQ(Main().RankPosition(), 1);
    EXPECT_TRUE(watcher.Boxes().empty());
}

}  // namespace
}  // namespace zanbarud
