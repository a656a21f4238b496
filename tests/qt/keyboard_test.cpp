#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "model/program_version.hpp"
#include "program_fixture.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_text.hpp"
#include "ui/focus_mark.hpp"

namespace zanbarud::testing {
namespace {

class KeyboardTest : public ProgramTest {
  protected:
    void SetUp() override {
        Activate(binding.WidgetOf(Main()));
        WaitForTimer("Timer1", 2000);  // the start-up panel at rest
    }

    // The controls Tab visits from `start`, one press at a time, until the focus comes back to it.
    std::vector<std::string> TabCycle(QWidget* start, bool forward = true, int limit = 200) {
        std::vector<std::string> names;
        start->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < limit; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr) break;
            QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            focus = QApplication::focusWidget();
            if (focus == nullptr || focus == start) break;
            // A list's or a drop-down's inner widget stands for its control.
            while (focus != nullptr && focus->objectName().isEmpty()) focus = focus->parentWidget();
            if (focus != nullptr) names.push_back(focus->objectName().toStdString());
        }
        return names;
    }

    static std::ptrdiff_t Position(const std::vector<std::string>& names, const char* name) {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : found - names.begin();
    }
};

TEST_F(KeyboardTest, TabVisitsTheListsTheLadderThePanelButtonsAndTheCurrentPanelInOrder) {
    const std::vector<std::string> cycle = TabCycle(WidgetOf("Image3"));
    // In the order of the layout: the icons, the links, the three selection lists, the ladder, the panel
    // buttons from the top, the rate, then the fields of the panel in view (the start-up one, Frame16).
    const char* expected[] = {"Image5",     "Image4",     "Label31",    "Label30",  "Combo3",   "Combo1",
                              "Combo2",     "Check1",     "List3(0)",   "List3(1)", "List3(2)", "Option1(3)",
                              "Option1(5)", "Option1(0)", "Option1(7)", "Combo12",  "Text8",    "Text16"};
    std::ptrdiff_t last = -1;
    for (const char* name : expected) {
        const std::ptrdiff_t at = Position(cycle, name);
        EXPECT_GT(at, last) << name << " out of order or not reached";
        if (at >= 0) last = at;
    }
    // Nothing out of view: the panels waiting at the window's left, the closed drawer's notes, the hidden
    // ladder lists.
    for (const char* hidden : {"Text5", "Combo4", "TextHsab(0)", "Text1", "List1", "List2"}) {
        EXPECT_EQ(Position(cycle, hidden), -1) << hidden;
    }
    // Shift+Tab goes the same way back.
    std::vector<std::string> back = TabCycle(WidgetOf("Image3"), false);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, cycle);
}

TEST_F(KeyboardTest, TabInTheNarrowLayoutStaysOnThePanelInView) {
    QTest::mouseClick(WidgetOf("Command4"), Qt::LeftButton);
    Spin(20);
    const std::vector<std::string> cycle = TabCycle(WidgetOf("Combo3"));
    EXPECT_GE(Position(cycle, "List3(2)"), 0);
    for (const char* covered : {"Option1(3)", "Combo12", "TextHsab(0)"})
        EXPECT_EQ(Position(cycle, covered), -1);
}

TEST_F(KeyboardTest, ArrowKeysMoveTheListsAndTheFiguresFollow) {
    struct Case {
        const char* list;
        Qt::Key key;
        int row;  // the list's row after the key
        const char* detail;
        const char* shown;
    };
    const Case cases[] = {
        // Rank list: the next rank, its first step ("المرتبة الثانية" starts at 2100).
        {"Combo2", Qt::Key_Down, 1, "Label2(1)", "2100"},
        {"Combo2", Qt::Key_Up, 0, "Label2(1)", "1725"},
        // A ladder column: the next step of the rank.
        {"List3(1)", Qt::Key_Down, 1, "Label2(0)", "2"},
        {"List3(2)", Qt::Key_End, 14, "Label2(0)", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* list = As<RowList>(c.list);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(list->CurrentRow(), c.row);
        EXPECT_EQ(Main().FindAs<ListBox>(c.list)->ListIndex(), c.row);
        EXPECT_EQ(Main().Find(c.detail)->DisplayText(), c.shown);
    }
    EXPECT_EQ(Main().StepIndex(), 14);
    for (const char* column : {"List3(0)", "List3(1)"}) EXPECT_EQ(SelectedRow(*As<RowList>(column)), 14);
}

TEST_F(KeyboardTest, CtrlPAsksThePrintQuestionOfTheIcon) {
    ClickRow("Combo2", 5);
    watcher.Answer(QMessageBox::No);
    QTest::keyClick(As<RowList>("Combo2"), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              QString::fromUtf8("هل تريد طباعة  سلم رواتب موظف رسمي المرتبة السادسة"));
    EXPECT_EQ(watcher.Boxes()[0].defaultButton, QMessageBox::No);
    EXPECT_FALSE(QFile::exists(pdf));
    // Yes prints, as from the icon.
    Activate(binding.WidgetOf(Main()));
    watcher.Answer(QMessageBox::Yes);
    QTest::keyClick(As<RowList>("List3(0)"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(KeyboardTest, CtrlCOnAFocusedFigureCopiesItThroughItsOwnGesture) {
    struct Case {
        const char* label;
        bool copies;
    };
    // Label5 copies on a double click, Label24 on a single one; a link is no figure.
    const Case cases[] = {{"Label5", true}, {"Label24", true}, {"Label30", false}};
    std::size_t boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Activate(binding.WidgetOf(Main()));
        QGuiApplication::clipboard()->setText("قبل");
        QWidget* label = WidgetOf(c.label);
        ASSERT_NE(label, nullptr);
        label->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(label->hasFocus());
        if (c.copies) watcher.Answer(QMessageBox::Ok);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        if (!c.copies) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("قبل"));
            EXPECT_EQ(watcher.Boxes().size(), boxes);
            continue;
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(Main().Find(c.label)->DisplayText()));
        ASSERT_EQ(watcher.Boxes().size(), ++boxes);
        EXPECT_EQ(watcher.Boxes().back().text, QString::fromUtf8("تم النسخ"));
        EXPECT_EQ(watcher.Boxes().back().title, ToQString(kProgramTitle));
    }
    EXPECT_FALSE(Main().Find("Label5")->DisplayText().empty());
}

TEST_F(KeyboardTest, EscClosesEverySecondaryWindowTheAboutWindowThroughItsBackButton) {
    struct Case {
        const char* opener;  // on the main window
        const char* window;
    };
    const Case cases[] = {
        {"Label30", "Form3"},
        {"Label31", "Form4"},
        {"Command2", "Form5"},
        {"Image4", "Form2"},
    };
    // A teacher on the second level, for the teacher level dialog.
    ClickRow("Combo3", 1);
    ClickRow("Combo2", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QTest::mouseClick(WidgetOf(c.opener), Qt::LeftButton);
        Window* window = Shown(c.window);
        ASSERT_NE(window, nullptr);
        QWidget* top = binding.WidgetOf(*window);
        Activate(top);
        QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
        QTest::keyClick(focus, Qt::Key_Escape);
        Spin(20);
        EXPECT_EQ(Shown(c.window), nullptr);
        ASSERT_TRUE(Main().Visible());
        Activate(binding.WidgetOf(Main()));
    }
}

TEST_F(KeyboardTest, TheAboutWindowsBackButtonIsReachedWithTabAndPressedWithEnterOrSpace) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // F1 opens the about window, as its icon does.
        QTest::keyClick(As<RowList>("Combo3"), Qt::Key_F1);
        Window* about = Shown("Form2");
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(Main().Visible());
        QWidget* top = binding.WidgetOf(*about);
        Activate(top);
        QWidget* back = WidgetIn(*about, "Image3");
        bool reached = false;
        for (int i = 0; i < 20 && !reached; ++i) {
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : top;
            QTest::keyClick(focus, Qt::Key_Tab);
            reached = QApplication::focusWidget() == back;
        }
        ASSERT_TRUE(reached);
        QTest::keyClick(back, key);
        Spin(20);
        EXPECT_EQ(Shown("Form2"), nullptr);
        EXPECT_TRUE(Main().Visible());
        Activate(binding.WidgetOf(Main()));
    }
    EXPECT_TRUE(fakes.shell.Opened().empty());
}

TEST_F(KeyboardTest, PictureButtonsAndLinksTakeTheFocusAndEnterPressesThem) {
    QWidget* latest = WidgetOf("Image7");
    EXPECT_TRUE(latest->focusPolicy() & Qt::TabFocus);
    latest->setFocus(Qt::TabFocusReason);
    QTest::keyClick(latest, Qt::Key_Enter);
    ASSERT_EQ(fakes.shell.Opened().size(), 1u);
    // Space on the link to the miscellaneous scales opens them.
    QWidget* more = WidgetOf("Label30");
    more->setFocus(Qt::TabFocusReason);
    QTest::keyClick(more, Qt::Key_Space);
    EXPECT_NE(Shown("Form3"), nullptr);
}

TEST_F(KeyboardTest, AltDigitsPressThePanelButtonsFromTheTopDownAndTheTooltipsSaySo) {
    struct Case {
        Qt::Key digit;
        const char* button;
        int panel;
    };
    // The buttons from the top: حساب نسبة, خارج دوام, الانتدابات, الاستحقاق, التقاعد, …
    const Case cases[] = {{Qt::Key_3, "Option1(0)", 0},
                          {Qt::Key_4, "Option1(1)", 1},
                          {Qt::Key_2, "Option1(5)", 5},
                          {Qt::Key_8, "Option1(7)", 7},
                          {Qt::Key_1, "Option1(3)", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::keyClick(As<RowList>("Combo3"), c.digit, Qt::AltModifier);
        EXPECT_EQ(Main().CurrentPanelIndex(), c.panel);
        EXPECT_TRUE(As<QPushButton>(c.button)->isChecked());
        const QString keys = QKeySequence(Qt::ALT | c.digit).toString(QKeySequence::NativeText);
        EXPECT_EQ(WidgetOf(c.button)->toolTip(), keys);
    }
    // The icons' own tooltips keep their text, the shortcut after it; the model's tooltip is untouched.
    EXPECT_EQ(WidgetOf("Image5")->toolTip(),
              QString::fromUtf8("طباعة (") +
                  QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText) + ")");
    EXPECT_EQ(WidgetOf("Image4")->toolTip(), QString::fromUtf8("حول (F1)"));
    EXPECT_EQ(Main().Find("Image5")->ToolTip(), "طباعة");
}

TEST_F(KeyboardTest, ADisabledPanelButtonIgnoresItsShortcut) {
    // The military sector has no overtime panel.
    ClickRow("Combo3", 3);
    ASSERT_FALSE(Main().Find("Option1(5)")->Enabled());
    const int before = Main().CurrentPanelIndex();
    QTest::keyClick(As<RowList>("Combo3"), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(Main().CurrentPanelIndex(), before);
}

// Every kind of control that takes the focus shows the window's focus mark around it, drawn over whatever
// lies next to the control; it goes with the focus.
TEST_F(KeyboardTest, TheFocusedControlShowsTheFocusMarkAroundIt) {
    QWidget* top = binding.WidgetOf(Main());
    auto* mark = top->findChild<QWidget*>("FocusMark");
    ASSERT_NE(mark, nullptr);
    for (const char* name : {"Image5", "Label31", "Combo3", "List3(1)", "Option1(0)", "Combo12", "Text8",
                             "Check1", "Option1(3)"}) {
        SCOPED_TRACE(name);
        QWidget* control = WidgetOf(name);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        Spin(30);
        ASSERT_TRUE(mark->isVisible());
        const QRect area(control->mapTo(top, QPoint(0, 0)), control->size());
        EXPECT_EQ(mark->geometry(), area.adjusted(-3, -3, 3, 3));
        const QImage picture = top->grab().toImage();
        const double ratio = picture.devicePixelRatio();
        // The middle of the ring's top side and of its right side.
        for (const QPoint at :
             {QPoint(area.center().x(), area.top() - 2), QPoint(area.right() + 2, area.center().y())}) {
            EXPECT_EQ(picture.pixelColor((QPointF(at) * ratio).toPoint()), ToQColor(kFocusMarkColour))
                << at.x() << "," << at.y();
        }
    }
    QApplication::focusWidget()->clearFocus();
    Spin(30);
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace
}  // namespace zanbarud::testing
