#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fakes.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_text.hpp"
#include "qt/qt_timer_binder.hpp"
#include "qt_fixture.hpp"
#include "ui/input_filter.hpp"
#include "ui/list_rows.hpp"

namespace zanbarud {
namespace {

using testing::QtTest;

// A window with one control of every kind, laid out the way the program's windows are.
class DemoWindow : public Window {
  public:
    explicit DemoWindow(Application& app) : Window(app, "Demo") {
        SetCaption("نافذة تجريبية");
        Move(0, 0, 6075, 4575);  // a client area of 400 × 300 pixels
        SetBackColor({218, 226, 246});
        label.Move(150, 300, 1200, 240);
        label.SetCaption("الأساسي");
        digits.Move(1500, 300, 900, 285);
        free.Move(2500, 300, 900, 285);
        notes.SetMultiLine(true);
        notes.Move(3500, 300, 2000, 900);
        list.Move(150, 700, 1200, 1500);
        for (int i = 1; i <= 30; ++i) list.AddItem(std::to_string(i), i * 10);
        combo.Move(1500, 700, 1200, 315);
        for (const char* text : {"5%", "10%", "15%"}) combo.AddItem(text);
        check.Move(1500, 1100, 1500, 285);
        check.SetCaption("إضافة البدل");
        option0.Move(150, 2300, 1260, 330);
        option0.SetCaption("الانتدابات");
        option1.Move(150, 2700, 1260, 330);
        option1.SetCaption("التقاعد");
        button.Move(1500, 1500, 1200, 375);
        button.SetCaption("موافق");
        frame.Move(3000, 1300, 2655, 1800);
        frame.SetCaption("الانتدابات");
        inner.Move(120, 300, 1000, 240);
        inner.SetCaption("داخلي");
        picture.Move(1500, 2000, 450, 450);
        picture.SetImage("exit");
        shape.Move(2100, 2000, 600, 600);
        shape.SetVisible(false);
        timer.OnTimer = [this] { ++ticks; };
        list.OnClick = [this] { ++listClicks; };
        combo.OnClick = [this] { ++comboClicks; };
        check.OnClick = [this] { ++checkClicks; };
        button.OnClick = [this] { ++buttonClicks; };
        label.OnClick = [this] { ++labelClicks; };
        label.OnDblClick = [this] { ++labelDblClicks; };
        digits.OnChange = [this] { ++digitChanges; };
        group.OnClick = [this](int index) { pressed.push_back(index); };
    }

    Label label{*this, "Label1"};
    TextBox digits{*this, "Text5"};
    TextBox free{*this, "Text6"};
    TextBox notes{*this, "Text1"};
    ListBox list{*this, "List1"};
    ComboBox combo{*this, "Combo12"};
    CheckBox check{*this, "Check1"};
    OptionGroup group;
    OptionButton option0{*this, "Option1(0)", &group, 0};
    OptionButton option1{*this, "Option1(1)", &group, 1};
    CommandButton button{*this, "Command1"};
    Frame frame{*this, "Frame2"};
    Label inner{*this, "Label3(0)", &frame};
    Picture picture{*this, "Image3"};
    Shape shape{*this, "Shape6"};
    Timer timer{*this, "Timer1", 1, false};

    int ticks = 0;
    int listClicks = 0;
    int comboClicks = 0;
    int checkClicks = 0;
    int buttonClicks = 0;
    int labelClicks = 0;
    int labelDblClicks = 0;
    int digitChanges = 0;
    std::vector<int> pressed;
};

class BindingTest : public QtTest {
  protected:
    BindingTest() {
        AttachKeyFilter(window.digits, kDigits, fakes.beeper);
        window.Show();
    }

    template <class T = QWidget>
    T* Widget(const char* name) {
        QWidget* top = binding.WidgetOf(window);
        return top ? top->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    }

    Application app;
    FakeServices fakes;
    DemoWindow window{app};
    QtBinding binding{app};
};

TEST_F(BindingTest, EveryControlHasAWidgetOfItsKindNamedAfterIt) {
    struct Row {
        const char* name;
        const char* widgetClass;
        QRect geometry;  // pixels: twips / 15, rounded
    };
    const Row rows[] = {
        {"Label1", "QLabel", {10, 20, 80, 16}},           {"Text5", "QLineEdit", {100, 20, 60, 19}},
        {"Text1", "QPlainTextEdit", {233, 20, 134, 60}},  {"List1", "zanbarud::RowList", {10, 47, 80, 100}},
        {"Combo12", "QComboBox", {100, 47, 80, 21}},      {"Check1", "QCheckBox", {100, 73, 100, 19}},
        {"Option1(0)", "QPushButton", {10, 153, 84, 22}}, {"Command1", "QPushButton", {100, 100, 80, 25}},
        {"Frame2", "QWidget", {200, 87, 177, 120}},       {"Label3(0)", "QLabel", {8, 20, 67, 16}},
        {"Image3", "QWidget", {100, 133, 30, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = Widget(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(row.widgetClass)) << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), row.geometry);
    }
    // A control inside a frame is a child of the frame's widget, placed from its left edge.
    EXPECT_EQ(Widget("Label3(0)")->parentWidget(), Widget("Frame2"));
    EXPECT_TRUE(Widget("Label1")->isVisible());
    // Hidden in the window, no widget yet; shown, a widget of its kind in its place.
    EXPECT_EQ(Widget("Shape6"), nullptr);
    window.shape.SetVisible(true);
    ASSERT_NE(Widget("Shape6"), nullptr);
    EXPECT_EQ(Widget("Shape6")->geometry(), QRect(140, 133, 40, 40));
    EXPECT_TRUE(Widget("Shape6")->isVisible());
    window.shape.SetVisible(false);
    EXPECT_FALSE(Widget("Shape6")->isVisible());
}

TEST_F(BindingTest, WindowShowsItsCaptionBackgroundAndClientSize) {
    QWidget* top = binding.WidgetOf(window);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QString::fromUtf8("نافذة تجريبية"));
    // 6075 × 4575 twips: less the border, 75 twips across both sides.
    EXPECT_EQ(top->size(), QSize(400, 300));
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_EQ(top->palette().color(QPalette::Window), QColor(218, 226, 246));
    window.Hide();
    EXPECT_FALSE(top->isVisible());
}

TEST_F(BindingTest, ChangesFromCodeReachTheWidgetsAndRaiseNoSecondEvent) {
    window.list.SetListIndex(4);
    window.combo.SetListIndex(2);
    window.check.SetValue(1);
    window.digits.SetText("250");
    window.option1.SetValue(true);
    window.label.SetCaption("الصافي");
    Spin(30);
    EXPECT_EQ(zanbarud::testing::SelectedRow(*Widget<RowList>("List1")), 4);
    EXPECT_EQ(Widget<QComboBox>("Combo12")->currentText(), QString("15%"));
    EXPECT_TRUE(Widget<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(Widget<QLineEdit>("Text5")->text(), QString("250"));
    EXPECT_TRUE(Widget<QPushButton>("Option1(1)")->isChecked());
    EXPECT_EQ(Widget<QLabel>("Label1")->text(), QString::fromUtf8("الصافي"));
    // Each code change raised its one event in the model; the widgets' own signals raised none.
    EXPECT_EQ(window.listClicks, 1);
    EXPECT_EQ(window.comboClicks, 1);
    EXPECT_EQ(window.checkClicks, 1);
    EXPECT_EQ(window.digitChanges, 1);
    EXPECT_EQ(window.pressed, std::vector<int>({1}));
}

TEST_F(BindingTest, ListEntriesFollowTheControl) {
    auto* list = Widget<RowList>("List1");
    ASSERT_EQ(list->count(), 30);
    // Rows as high as the windows' layout counts them (the face's whole height and a pixel).
    EXPECT_EQ(list->RowRect(1).height(), Pixels(kListRowTwips, 1));
    window.list.RemoveAll();
    EXPECT_EQ(list->count(), 0);
    window.list.AddItem("01");
    window.list.AddItem("02");
    window.list.RemoveItem(0);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->Text(0), QString("02"));
    EXPECT_EQ(list->CurrentRow(), -1);
}

// The list draws its rows itself, for speed; they must look exactly as the style draws them: plain, chosen,
// focused (the focus ring round the current row, chosen or not), and a text too wide for its row (elided).
TEST_F(BindingTest, ListRowsLookAsTheStyleDrawsThem) {
    // Paints the list's rows as the style draws an item view's rows, in place of the list's own drawing.
    class StyleRows : public QObject {
      public:
        explicit StyleRows(RowList& list) : list_(list) { list_.viewport()->installEventFilter(this); }

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched != list_.viewport() || event->type() != QEvent::Paint) return false;
            QPainter painter(list_.viewport());
            for (int row = list_.TopRow(); row < list_.count(); ++row)
                list_.RowList::PaintRow(painter, list_.RowOption(row));
            return true;
        }

      private:
        RowList& list_;
    };
    window.list.RemoveAll();
    for (const char* text : {"1969.75", "القضاة والتحقيق", "موظف رسمي بند 105 على الدرجة الأولى من السلم"})
        window.list.AddItem(text);
    window.list.SetListIndex(1);
    auto* list = Widget<RowList>("List1");
    const auto picture = [&] {
        list->viewport()->update();
        return list->grab().toImage();
    };
    for (const char* state : {"not focused", "focused on the chosen row", "focused on another row"}) {
        SCOPED_TRACE(state);
        if (state[0] == 'f') {
            list->activateWindow();
            list->setFocus();
            QApplication::processEvents();
        }
        if (std::string_view(state).ends_with("another row")) list->MoveCurrentRow(0);
        const QImage drawn = picture();
        QImage expected;
        {
            StyleRows style(*list);
            expected = picture();
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(BindingTest, TypedKeysGoThroughTheKeyHook) {
    auto* digits = Widget<QLineEdit>("Text5");
    QTest::keyClicks(digits, "1a2");
    EXPECT_EQ(window.digits.Text(), "12");
    EXPECT_EQ(digits->text(), QString("12"));
    EXPECT_EQ(fakes.beeper.Count(), 1);
    // The widget's caret is where the key goes: between the two digits.
    digits->setCursorPosition(1);
    QTest::keyClick(digits, '5');
    EXPECT_EQ(window.digits.Text(), "152");
    EXPECT_EQ(digits->cursorPosition(), 2);
    // A selection is replaced; Backspace passes the filter.
    digits->setSelection(0, 2);
    QTest::keyClick(digits, '9');
    EXPECT_EQ(window.digits.Text(), "92");
    QTest::keyClick(digits, Qt::Key_Backspace);
    EXPECT_EQ(window.digits.Text(), "2");
    // An Arabic keyboard's digit is the Latin one, at the caret Backspace left at the start.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("٣"));
    QApplication::sendEvent(digits, &press);
    EXPECT_EQ(window.digits.Text(), "32");
    EXPECT_EQ(digits->text(), QString("32"));
    EXPECT_EQ(fakes.beeper.Count(), 1);
}

// The menu's paste and a drop keep in a filtered field what typing the same characters keeps.
TEST_F(BindingTest, PasteAndDropKeepWhatTypingWouldKeep) {
    auto* digits = Widget<QLineEdit>("Text5");
    window.digits.SetText("5");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("abc١٢٣ 99.5.5xyz"));
    digits->setCursorPosition(0);
    digits->paste();  // the context menu's Paste
    EXPECT_EQ(window.digits.Text(), "12399555");
    EXPECT_EQ(digits->text(), QString("12399555"));
    EXPECT_EQ(digits->cursorPosition(), 7);

    window.digits.SetText("10");
    QMimeData dropped;
    dropped.setText(QString::fromUtf8("٤x"));
    // A drag that enters the field, then drops at its middle.
    const QPoint middle = digits->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(digits, &enter);
    QDropEvent drop(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(digits, &drop);
    // Wherever it fell, the digit is in and the letter is not.
    EXPECT_EQ(window.digits.Text().size(), 3u);
    EXPECT_NE(window.digits.Text().find('4'), std::string::npos);
    EXPECT_EQ(ToQString(window.digits.Text()), digits->text());
}

TEST_F(BindingTest, PasteShortcutPassesOnlyWhereNoFilterRefusesIt) {
    QGuiApplication::clipboard()->setText("77");
    // The filtered field refuses Ctrl+V's character with a beep, as the old platform's did.
    QTest::keyClick(Widget<QLineEdit>("Text5"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.digits.Text(), "");
    EXPECT_EQ(fakes.beeper.Count(), 1);
    // A field without a filter pastes, and the control takes the user's text.
    QTest::keyClick(Widget<QLineEdit>("Text6"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.free.Text(), "77");
}

TEST_F(BindingTest, DeleteKeyEditReachesTheControl) {
    window.free.SetText("4390");
    auto* free = Widget<QLineEdit>("Text6");
    free->setCursorPosition(0);
    QTest::keyClick(free, Qt::Key_Delete);
    EXPECT_EQ(window.free.Text(), "390");
    // The caret stays where the widget has it, not at the end where a text from code would put it.
    EXPECT_EQ(window.free.SelStart(), 0);
    EXPECT_EQ(free->cursorPosition(), 0);
}

TEST_F(BindingTest, MultiLineBoxKeepsLineBreaksAsCrLf) {
    window.notes.SetText("سطر أول\r\nسطر ثان");
    auto* notes = Widget<QPlainTextEdit>("Text1");
    EXPECT_EQ(notes->toPlainText(), QString::fromUtf8("سطر أول\nسطر ثان"));
    QTextCursor cursor = notes->textCursor();
    cursor.movePosition(QTextCursor::End);
    notes->setTextCursor(cursor);
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClick(notes, '3');
    EXPECT_EQ(window.notes.Text(), "سطر أول\r\nسطر ثان\r\n3");
}

TEST_F(BindingTest, ClicksReachTheControls) {
    auto* list = Widget<RowList>("List1");
    QTest::mouseClick(list, Qt::LeftButton, {}, list->RowRect(2).center());
    EXPECT_EQ(window.list.ListIndex(), 2);
    EXPECT_EQ(window.listClicks, 1);
    // Clicking the selected entry again is a click too.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->RowRect(2).center());
    EXPECT_EQ(window.listClicks, 2);

    auto* combo = Widget<QComboBox>("Combo12");
    window.combo.SetListIndex(0);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(window.combo.ListIndex(), 1);
    EXPECT_EQ(window.comboClicks, 2);

    QTest::mouseClick(Widget<QCheckBox>("Check1"), Qt::LeftButton);
    EXPECT_EQ(window.check.Value(), 1);
    EXPECT_EQ(window.checkClicks, 1);
    EXPECT_TRUE(Widget<QCheckBox>("Check1")->isChecked());

    QTest::mouseClick(Widget<QPushButton>("Option1(0)"), Qt::LeftButton);
    QTest::mouseClick(Widget<QPushButton>("Option1(1)"), Qt::LeftButton);
    EXPECT_EQ(window.pressed, std::vector<int>({0, 1}));
    EXPECT_FALSE(Widget<QPushButton>("Option1(0)")->isChecked());
    EXPECT_TRUE(Widget<QPushButton>("Option1(1)")->isChecked());

    QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_EQ(window.buttonClicks, 1);
}

// The list's keys, wheel and clicks move and show its rows as a single-selection item view's do, and the
// model hears each row the user moves to.
TEST_F(BindingTest, ListKeysWheelAndClicksMoveItsRowsAsAnItemViewDoes) {
    auto* list = Widget<RowList>("List1");
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::TabFocusReason);
    Spin(5);
    const int shown = list->viewport()->height() / list->RowHeight();
    ASSERT_GE(shown, 3);
    const int page = shown - 1;  // a page keeps one row of the last one in view
    struct Case {
        int from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    const Case cases[] = {
        {0, Qt::Key_Down, {}, 1},
        {5, Qt::Key_Up, {}, 4},
        {0, Qt::Key_Up, {}, 0},
        {29, Qt::Key_Down, {}, 29},
        {12, Qt::Key_Home, {}, 0},
        {3, Qt::Key_End, {}, 29},
        {0, Qt::Key_PageDown, {}, page},
        {29, Qt::Key_PageUp, {}, 29 - page},
        {28, Qt::Key_PageDown, {}, 29},
        {1, Qt::Key_PageUp, {}, 0},
        {7, Qt::Key_Left, {}, 7},
        // Typing goes to the next row that starts with what was typed.
        {0, Qt::Key_2, {}, 1},
        {2, Qt::Key_1, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(c.key);
        window.list.SetListIndex(c.from);
        list->SetCurrentRow(c.from);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // no earlier letter joins the typed one
        QTest::keyClick(list, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(list->CurrentRow(), c.row);
        EXPECT_EQ(list->SelectedRow(), c.row);
        EXPECT_EQ(window.list.ListIndex(), c.row);
        // The row reached is wholly in view.
        EXPECT_LE(list->TopRow(), c.row);
        EXPECT_GT(list->TopRow() + shown, c.row);
    }
    // The same letter again goes on to the next row starting with it: "2", then "20".
    list->SetCurrentRow(0);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(list, Qt::Key_2);
    QTest::keyClick(list, Qt::Key_2);
    EXPECT_EQ(list->Text(list->CurrentRow()), QString("20"));

    // Ctrl+C copies the current row.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("20"));

    // The wheel scrolls by the desktop's lines, and the model hears the user's scroll.
    window.list.SetListIndex(0);
    list->SetTopRow(0);
    QWheelEvent wheel(list->RowRect(1).center(), list->mapToGlobal(list->RowRect(1).center()), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->TopRow(), std::min(QApplication::wheelScrollLines(), shown));
    EXPECT_EQ(window.list.TopIndex(), list->TopRow());

    // A click on a row partly out of view chooses it at once and brings it into view once no double click
    // can follow.
    list->SetTopRow(0);
    const QPoint partly(list->RowRect(shown).center().x(), list->viewport()->geometry().bottom() - 1);
    ASSERT_EQ(list->RowAt(partly), shown);
    QTest::mouseClick(list, Qt::LeftButton, {}, partly);
    EXPECT_EQ(window.list.ListIndex(), shown);
    EXPECT_EQ(list->TopRow(), 0);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    EXPECT_EQ(list->TopRow(), 1);
    // The frame is no row's.
    EXPECT_EQ(list->RowAt(QPoint(list->width() / 2, list->height() - 1)), -1);
}

TEST_F(BindingTest, DoubleClickIsOneClickAndOneDoubleClick) {
    DoubleClick(Widget("Label1"));
    EXPECT_EQ(window.labelClicks, 1);
    EXPECT_EQ(window.labelDblClicks, 1);
}

TEST_F(BindingTest, PressedStateBelongsToTheControl) {
    // A click that the control refuses (disabled in the model, so the user could not reach it) leaves the
    // widget as the control is.
    window.check.SetEnabled(false);
    QTest::mouseClick(Widget<QCheckBox>("Check1"), Qt::LeftButton);
    EXPECT_EQ(window.check.Value(), 0);
    EXPECT_FALSE(Widget<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(window.checkClicks, 0);
}

TEST_F(BindingTest, GesturesDuringAHandlerWaitForNothingAndAreDropped) {
    // A handler whose nested event loop (a message box, say) lets another click through to the widgets.
    int inner = 0;
    window.label.OnClick = [&] {
        QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
        ++inner;
    };
    QTest::mouseClick(Widget("Label1"), Qt::LeftButton);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(window.buttonClicks, 0);
}

TEST_F(BindingTest, ControlsBeneathAModalWindowTakeNoInput) {
    Window dialog(app, "Form5");
    dialog.Move(0, 0, 2190, 3435);
    dialog.Show(true);
    binding.Sync();
    EXPECT_EQ(binding.WidgetOf(dialog)->windowModality(), Qt::ApplicationModal);
    Widget<QPushButton>("Command1")->click();
    EXPECT_EQ(window.buttonClicks, 0);
    dialog.Hide();
    Widget<QPushButton>("Command1")->click();
    EXPECT_EQ(window.buttonClicks, 1);
}

TEST_F(BindingTest, OneMillisecondTimerTicksAboutOncePerFrame) {
    window.timer.SetEnabled(true);
    Spin(320);
    window.timer.SetEnabled(false);
    // 320 ms at one tick per 16 ms frame: about 20 (fewer on a busy machine), never the 320 a literal 1 ms
    // would give.
    EXPECT_GE(window.ticks, 3);
    EXPECT_LE(window.ticks, 24);
    const int stopped = window.ticks;
    Spin(100);
    EXPECT_EQ(window.ticks, stopped);
}

// The old platform painted a window before its timers ticked: a timer enabled before its window first shows
// (the main window's panel slide, enabled by its load) first ticks once the window has painted, however long
// its first paint is in coming.
TEST_F(BindingTest, TimerOfAWindowBeingShownFirstTicksAfterItsFirstPaint) {
    DemoWindow other(app);
    int paints = 0;
    int paintsAtFirstTick = -1;
    other.timer.OnTimer = [&] {
        if (paintsAtFirstTick < 0) paintsAtFirstTick = paints;
    };
    other.timer.SetEnabled(true);
    other.Show();
    binding.Sync();
    QWidget* top = binding.WidgetOf(other);
    ASSERT_NE(top, nullptr);
    class PaintCount : public QObject {
      public:
        explicit PaintCount(int& paints) : paints_(paints) {}

      protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints_;
            return false;
        }

      private:
        int& paints_;
    } count(paints);
    top->installEventFilter(&count);
    // The timer's interval passes twice over before the event loop runs again.
    QThread::msleep(2 * TimerBinder::kFastestIntervalMs);
    Spin(100);
    other.timer.SetEnabled(false);
    top->removeEventFilter(&count);
    EXPECT_GE(paintsAtFirstTick, 1);
}

TEST_F(BindingTest, TickDuringAModalBoxWaitsUntilItCloses) {
    window.timer.SetEnabled(true);
    {
        ModalScope box;
        Spin(100);
        EXPECT_EQ(window.ticks, 0);
    }
    Spin(10);
    EXPECT_GE(window.ticks, 1);
}

TEST_F(BindingTest, TickDuringAHandlerRunsAfterItReturns) {
    window.timer.SetEnabled(true);
    int ticksInside = -1;
    window.button.OnClick = [&] {
        Spin(100);  // a handler with a nested event loop
        ticksInside = window.ticks;
    };
    window.button.Click();
    EXPECT_EQ(ticksInside, 0);
    Spin(10);
    EXPECT_GE(window.ticks, 1);
}

TEST_F(BindingTest, StackingFollowsZOrder) {
    window.label.Move(1500, 300, 900, 285);  // over Text5
    QWidget* top = binding.WidgetOf(window);
    const QPoint inside = Widget("Text5")->geometry().center();
    // Created later, the text box is in front.
    EXPECT_EQ(top->childAt(inside), Widget("Text5"));
    window.label.BringToFront();
    EXPECT_EQ(top->childAt(inside), Widget("Label1"));
    window.label.SendToBack();
    EXPECT_EQ(top->childAt(inside), Widget("Text5"));
}

// The window's widgets as Qt stacks them, bottom first, by name; the focus mark, which goes over them all
// while it shows, apart.
std::vector<std::string> Stacked(const QWidget& top) {
    std::vector<std::string> names;
    for (const QObject* child : top.children()) {
        if (child->isWidgetType() && child->objectName() != QLatin1String("FocusMark"))
            names.push_back(child->objectName().toStdString());
    }
    return names;
}

// The window's own controls (not those of a container) that have their widgets, by their ZOrder.
std::vector<std::string> ByZOrder(const Window& window, const QWidget& top) {
    std::vector<const Control*> controls;
    for (const Control* control : window.Controls()) {
        const QString name = ToQString(control->Name());
        if (control->Container() == nullptr &&
            top.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
            controls.push_back(control);
        }
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->ZOrder() < b->ZOrder(); });
    std::vector<std::string> names;
    for (const Control* control : controls) names.push_back(control->Name());
    return names;
}

// Whatever moves in the z-order, and a widget made later behind others, the widgets stack as their controls
// do, with the focus mark over them.
TEST_F(BindingTest, TheWidgetsStackInTheirControlsOrderAndTheFocusMarkOverThem) {
    QWidget* top = binding.WidgetOf(window);
    const QWidget* mark = top->findChild<QWidget*>("FocusMark");
    ASSERT_NE(mark, nullptr);
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"as shown", [] {}},
        {"the label to the front", [&] { window.label.BringToFront(); }},
        {"a hidden shape shown, behind the label", [&] { window.shape.SetVisible(true); }},
        {"the button to the back", [&] { window.button.SendToBack(); }},
        {"the list focused, the picture to the back",
         [&] {
             Widget("List1")->setFocus(Qt::TabFocusReason);
             Spin(10);
             window.picture.SendToBack();
         }},
        {"the first to the front again", [&] { window.button.BringToFront(); }},
        {"the last to the back", [&] { window.button.SendToBack(); }},
        {"the front one to the front",
         [&] {
             window.label.SendToBack();
             window.label.BringToFront();
         }},
    };
    for (const auto& [step, run] : steps) {
        SCOPED_TRACE(step);
        run();
        EXPECT_EQ(Stacked(*top), ByZOrder(window, *top));
        if (mark->isVisible()) {
            const QObjectList children = top->children();
            const auto last = std::find_if(children.rbegin(), children.rend(),
                                           [](const QObject* child) { return child->isWidgetType(); });
            EXPECT_EQ(*last, mark);
        }
    }
    EXPECT_TRUE(mark->isVisible());
}

// Qt's own focus chain, which Qt follows where it picks the focus itself (a window activated with none),
// holds the controls in the order Tab visits them from the window's showing on, before any Tab has set it
// again.
TEST_F(BindingTest, QtsFocusChainIsTheOrderTabVisits) {
    QWidget* top = binding.WidgetOf(window);
    std::vector<std::string> chain;
    for (QWidget* widget = top->nextInFocusChain(); widget != top && chain.size() < 1000;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->objectName().isEmpty())
            chain.push_back(widget->objectName().toStdString());
    }
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QWidget* start = top->focusWidget();
    ASSERT_NE(start, nullptr);
    std::vector<std::string> cycle{start->objectName().toStdString()};
    for (int i = 0; i < 50; ++i) {
        // To the window itself: the multi-line box would keep a Tab as a character.
        QTest::keyClick(top, Qt::Key_Tab);
        if (top->focusWidget() == start) break;
        cycle.push_back(top->focusWidget()->objectName().toStdString());
    }
    const auto first = std::find(chain.begin(), chain.end(), cycle.front());
    ASSERT_NE(first, chain.end());
    std::rotate(chain.begin(), first, chain.end());
    EXPECT_EQ(chain, cycle);
}

// A window's captions are fitted before it shows, not as each widget shows: fitted in a shown window, each
// face, text, alignment and margin set asked for the widget to be painted again and for its container to be
// laid out anew.
TEST_F(BindingTest, ACaptionIsFittedBeforeItsWidgetFirstShows) {
    DemoWindow other(app);
    struct Look {
        QString text;
        Qt::Alignment alignment;
        QFont font;
        QMargins margins;
        bool operator==(const Look&) const = default;
    };
    const auto lookOf = [](const QLabel& label) {
        return Look{label.text(), label.alignment(), label.font(), label.contentsMargins()};
    };
    class AtShow : public QObject {
      public:
        explicit AtShow(std::function<void(QObject&)> seen) : seen_(std::move(seen)) {
            QApplication::instance()->installEventFilter(this);
        }

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) seen_(*watched);
            return false;
        }

      private:
        std::function<void(QObject&)> seen_;
    };
    std::vector<std::pair<const QLabel*, Look>> shown;
    {
        const AtShow atShow([&](QObject& object) {
            const auto* label = qobject_cast<const QLabel*>(&object);
            // The other window's widget is known to the binding only once it is shown.
            if (label != nullptr && label->window() != binding.WidgetOf(window))
                shown.emplace_back(label, lookOf(*label));
        });
        other.label.SetCaption("الراتب الأساسي للمرتبة");
        other.Show();
        binding.Sync();
    }
    ASSERT_NE(binding.WidgetOf(other), nullptr);
    ASSERT_TRUE(binding.WidgetOf(other)->isVisible());
    ASSERT_EQ(shown.size(), 2U);  // the label and the frame's
    for (const auto& [label, look] : shown) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(look == lookOf(*label));
    }
}

TEST_F(BindingTest, ColoursAndFontsFollowTheControl) {
    window.label.SetForeColor({0, 0, 192});
    window.label.SetBackColor({241, 244, 252});
    window.label.SetFontUnderline(true);
    auto* label = Widget<QLabel>("Label1");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(241, 244, 252));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->font().family(), QString("Noto Sans Arabic UI"));
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_EQ(Widget("Text1")->font().family(), QString("Noto Naskh Arabic"));
    window.label.SetToolTip("إنهاء");
    EXPECT_EQ(label->toolTip(), QString::fromUtf8("إنهاء"));
    window.label.SetMouseCursor(Cursor::Hand);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BindingTest, ContainersKeepTheirBackgroundWhenWhatHoldsThemChangesColour) {
    // A frame in the window's colour, and a picture box in the frame in the same colour, each showing the
    // background of what holds it as its own; then what holds them in other colours.
    const Rgb blue{218, 226, 246};
    Window holder(app, "Holder");
    holder.Move(0, 0, 6075, 4575);
    holder.SetBackColor(blue);
    Frame frame(holder, "Frame1");
    frame.Move(300, 300, 4500, 3000);
    frame.SetBackColor(blue);
    Picture box(holder, "Picture1", &frame);
    box.Move(300, 600, 1500, 1500);
    box.SetBackColor(blue);
    holder.Show();
    binding.Sync();
    QWidget* top = binding.WidgetOf(holder);
    ASSERT_NE(top, nullptr);
    const auto shown = [top](const char* name) {
        QWidget* widget = top->findChild<QWidget*>(QString::fromLatin1(name));
        return widget->grab().toImage().pixelColor(widget->width() / 2, widget->height() - 10);
    };
    EXPECT_EQ(shown("Frame1"), QColor(218, 226, 246));
    EXPECT_EQ(shown("Picture1"), QColor(218, 226, 246));
    holder.SetBackColor({250, 240, 200});
    EXPECT_EQ(top->palette().color(QPalette::Window), QColor(250, 240, 200));
    EXPECT_EQ(shown("Frame1"), QColor(218, 226, 246));
    EXPECT_EQ(shown("Picture1"), QColor(218, 226, 246));
    frame.SetBackColor({200, 230, 200});
    EXPECT_EQ(shown("Frame1"), QColor(200, 230, 200));
    EXPECT_EQ(shown("Picture1"), QColor(218, 226, 246));
}

TEST_F(BindingTest, FrameCaptionIsInItsColourAndGreyWhenDisabled) {
    window.frame.SetForeColor({255, 0, 0});
    QWidget* frame = Widget("Frame2");
    const auto redPixels = [frame] {
        const QImage image = frame->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++count;
            }
        }
        return count;
    };
    EXPECT_GT(redPixels(), 10);
    window.frame.SetEnabled(false);
    EXPECT_EQ(redPixels(), 0);
    window.frame.SetEnabled(true);
    EXPECT_GT(redPixels(), 10);
}

TEST_F(BindingTest, DisabledControlsShowGreyText) {
    window.button.SetForeColor({0, 0, 192});
    auto* button = Widget<QPushButton>("Command1");
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 192));
    window.button.SetEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 192));
}

TEST_F(BindingTest, CloseBoxAsksTheWindow) {
    bool allow = false;
    int unloads = 0;
    window.OnQueryClose = [&] { return allow; };
    window.OnUnload = [&] { ++unloads; };
    QWidget* top = binding.WidgetOf(window);
    top->close();
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(top->isVisible());
    allow = true;
    top->close();
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(unloads, 1);
    // With its last window closed the program ends.
    EXPECT_TRUE(app.QuitRequested());
}

// The widget only reports the user's scroll; which lists follow is the window's handler, whose scrolls from
// code reach the other widgets without coming back as the user's.
TEST_F(BindingTest, UsersScrollReachesTheModelAndTheHandlersScrollsComeBackAsNone) {
    ListBox& second = window.Make<ListBox>("List3(1)");
    ListBox& first = window.Make<ListBox>("List3(0)");
    for (ListBox* list : {&first, &second}) {
        list->Move(3000, 3200, 900, 900);
        for (int i = 0; i < 40; ++i) list->AddItem(std::to_string(i));
    }
    std::vector<std::string> scrolls;
    first.OnScroll = [&] {
        scrolls.push_back("first " + std::to_string(first.TopIndex()));
        second.SetTopIndex(first.TopIndex());
    };
    second.OnScroll = [&] { scrolls.push_back("second " + std::to_string(second.TopIndex())); };
    binding.Sync();
    Spin(20);  // the lists lay out their rows
    auto* firstWidget = Widget<RowList>("List3(0)");
    auto* secondWidget = Widget<RowList>("List3(1)");
    ASSERT_NE(firstWidget, nullptr);
    ASSERT_NE(secondWidget, nullptr);
    ASSERT_NE(firstWidget->ScrollBar(), nullptr);
    ASSERT_NE(secondWidget->ScrollBar(), nullptr);
    ASSERT_GT(firstWidget->ScrollBar()->maximum(), 7);

    firstWidget->ScrollBar()->setValue(7);  // the user drags the bar
    EXPECT_EQ(scrolls, (std::vector<std::string>{"first 7"}));
    EXPECT_EQ(first.TopIndex(), 7);
    EXPECT_EQ(second.TopIndex(), 7);
    EXPECT_EQ(secondWidget->TopRow(), 7);
    // A list the handler leaves alone stays where it is.
    EXPECT_EQ(window.list.TopIndex(), 0);
    EXPECT_EQ(Widget<RowList>("List1")->TopRow(), 0);

    // A row beyond the bar's end stops at its end, and the model keeps the row the list shows.
    second.SetTopIndex(39);
    const int end = secondWidget->ScrollBar()->maximum();
    EXPECT_EQ(secondWidget->TopRow(), end);
    EXPECT_EQ(second.TopIndex(), end);
    EXPECT_EQ(scrolls.size(), 1U);
}

TEST_F(BindingTest, ListBroughtToItsSelectedRowByCodeStillFollowsALaterScrollBack) {
    ListBox& follower = window.Make<ListBox>("List3(1)");
    follower.Move(3000, 3200, 900, 900);
    for (int i = 0; i < 40; ++i) follower.AddItem(std::to_string(i));
    binding.Sync();
    Spin(20);
    auto* widget = Widget<RowList>("List3(1)");
    ASSERT_NE(widget, nullptr);
    follower.SetListIndex(30);  // the widget brings the row into view by itself
    Spin(20);
    const int shown = widget->TopRow();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(follower.TopIndex(), shown);
    // A window that scrolls it back to the first row from code moves the widget there.
    follower.SetTopIndex(0);
    EXPECT_EQ(widget->TopRow(), 0);
}

TEST_F(BindingTest, DestroyedWindowTakesItsWidgetsEvenFromItsOwnHandler) {
    auto transient = std::make_unique<Window>(app, "Form2");
    transient->Move(0, 0, 6105, 4470);
    CommandButton& back = transient->Make<CommandButton>("Image3");
    back.Move(100, 100, 450, 450);
    back.OnClick = [&] { transient.reset(); };  // unloads and destroys its own window
    transient->Show();
    binding.Sync();
    QPointer<QWidget> top = binding.WidgetOf(*transient);
    auto* button = top->findChild<QPushButton*>("Image3");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(transient, nullptr);
    Spin(20);
    EXPECT_TRUE(top.isNull());
}

TEST_F(BindingTest, ControlsCreatedAfterBindingAppearAfterTheNextEvent) {
    Label* late = nullptr;
    window.button.OnClick = [&] {
        late = &window.Make<Label>("Label30");
        late->SetCaption("المزيد .....");
        late->Move(150, 3200, 1000, 240);
    };
    Widget<QPushButton>("Command1")->click();
    ASSERT_NE(late, nullptr);
    auto* label = Widget<QLabel>("Label30");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("المزيد ....."));
}

TEST_F(BindingTest, MergeNotPenFillLeavesWhatLiesBeneathMaskedByTheFill) {
    QWidget* top = binding.WidgetOf(window);
    window.shape.Move(3900, 3400, 600, 600);
    window.shape.SetBorderWidth(0);
    window.shape.SetFill(FillStyle::Solid);
    window.shape.SetDrawMode(kDrawModeMergeNotPen);
    window.shape.SetVisible(true);
    window.shape.BringToFront();
    struct Row {
        Rgb fill;
        QColor expected;  // the window's (218, 226, 246) AND NOT fill
    };
    const Row rows[] = {
        {{0, 0, 0}, QColor(218, 226, 246)},  // black: nothing changes, only the frame shows
        {{0, 255, 0}, QColor(218, 0, 246)},  // green: the green channel is masked out
        {{255, 255, 255}, QColor(0, 0, 0)},  // white: all masked
    };
    const QPoint centre = QRect(260, 227, 40, 40).center();
    for (const Row& row : rows) {
        window.shape.SetFillColor(row.fill);
        const QImage image = top->grab().toImage();
        EXPECT_EQ(image.pixelColor(centre * image.devicePixelRatio()), row.expected);
    }
    window.shape.SetDrawMode(kDrawModeCopyPen);
    window.shape.SetFillColor({0, 255, 0});
    const QImage plain = top->grab().toImage();
    EXPECT_EQ(plain.pixelColor(centre * plain.devicePixelRatio()), QColor(0, 255, 0));
}

// A rectangle is filled as rectangles where its outline's path is filled and stroked: the same pixels for
// every border, with and without a fill, at odd and even sizes, drawn alone or in its window.
TEST_F(BindingTest, ShapesLookAsTheirOutlinesPathsAreDrawn) {
    QWidget* top = binding.WidgetOf(window);
    window.shape.SetVisible(true);
    window.shape.BringToFront();
    window.shape.SetBorderColor({0, 0, 128});
    window.shape.SetFillColor({255, 255, 255});
    QWidget* widget = Widget("Shape6");
    ASSERT_NE(widget, nullptr);
    // The path the outline was drawn along, unantialiased, filled and stroked in the shape's colours.
    const auto outlined = [&](const QSize& size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(218, 226, 246));
        QPainter painter(&image);
        const int border = window.shape.BorderWidth();
        QRectF area(0, 0, size.width(), size.height());
        if (window.shape.Form() == ShapeForm::Square) {
            const double side = std::min(area.width(), area.height());
            area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        }
        QPainterPath path;
        path.addRect(area.adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
        if (window.shape.Fill() == FillStyle::Solid) painter.fillPath(path, QColor(255, 255, 255));
        if (border > 0) {
            QPen pen(QColor(0, 0, 128), border);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.drawPath(path);
        }
        return image;
    };
    const auto alone = [&] {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(218, 226, 246));
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (const ShapeForm form : {ShapeForm::Rectangle, ShapeForm::Square}) {
        for (const FillStyle fill : {FillStyle::Solid, FillStyle::Transparent}) {
            for (const int border : {0, 1, 2, 3, 5}) {
                // Twips: 15 to a pixel.
                for (const QSize size :
                     {QSize(600, 600), QSize(5460, 1035), QSize(135, 150), QSize(75, 75)}) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(form)) + " fill " +
                                 std::to_string(static_cast<int>(fill)) + " border " +
                                 std::to_string(border) + " " + std::to_string(size.width()) + "x" +
                                 std::to_string(size.height()));
                    window.shape.SetForm(form);
                    window.shape.SetFill(fill);
                    window.shape.SetBorderWidth(border);
                    window.shape.Move(1200, 900, size.width(), size.height());
                    EXPECT_EQ(alone(), outlined(widget->size()));
                }
            }
        }
    }
    // In its window, part of it under the window's edge.
    window.shape.SetForm(ShapeForm::Rectangle);
    window.shape.SetFill(FillStyle::Solid);
    window.shape.SetBorderWidth(2);
    window.shape.Move(5700, 4200, 900, 900);
    const QRect place = widget->geometry() & top->rect();
    ASSERT_FALSE(place.isEmpty());
    ASSERT_LT(place.width(), widget->width());
    const QImage inWindow = top->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(inWindow, outlined(widget->size())
                            .copy(QRect(QPoint(0, 0), place.size()))
                            .convertToFormat(QImage::Format_RGB32));
}

TEST_F(BindingTest, HoverFrameLetsThePointerThroughToWhatLiesBeneath) {
    // Shape6 over the picture: a move over it is the picture's, as the highlight must not hide its button.
    int moves = 0;
    window.picture.OnMouseMove = [&] { ++moves; };
    window.shape.Move(window.picture.Left(), window.picture.Top(), window.picture.Width(),
                      window.picture.Height());
    window.shape.SetVisible(true);
    window.shape.BringToFront();
    QWidget* top = binding.WidgetOf(window);
    const QPoint centre = Widget("Image3")->geometry().center();
    EXPECT_TRUE(Widget("Shape6")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(top->childAt(centre), Widget("Image3"));
    QTest::mouseMove(Widget("Image3"), Widget("Image3")->rect().center());
    EXPECT_EQ(moves, 1);
}

TEST_F(BindingTest, PictureDrawsItsImage) {
    QWidget* picture = Widget("Image3");
    const QImage image = picture->grab().toImage();
    // exit.svg: a red rounded square with a white symbol in the middle.
    EXPECT_EQ(image.pixelColor(QPoint(4, 15) * image.devicePixelRatio()), QColor(0xD2, 0x4B, 0x4B));
    window.picture.SetImage("about");
    const QImage other = picture->grab().toImage();
    EXPECT_NE(other.pixelColor(QPoint(4, 15) * other.devicePixelRatio()), QColor(0xD2, 0x4B, 0x4B));
}

TEST_F(BindingTest, ReleasedBindingLetsTheWidgetsGoAndBindsNothingMore) {
    QPointer<QWidget> top = binding.WidgetOf(window);
    QPointer<QWidget> label = Widget("Label1");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(label, nullptr);
    binding.Release();
    EXPECT_EQ(top, nullptr);
    EXPECT_EQ(label, nullptr);
    EXPECT_EQ(binding.WidgetOf(window), nullptr);
    // The window and its controls change and go on without a widget, and a new window gets none.
    window.label.SetCaption("الصافي");
    window.Hide();
    Window later(app, "Later");
    later.Show();
    binding.Sync();
    EXPECT_EQ(binding.WidgetOf(later), nullptr);
}

}  // namespace
}  // namespace zanbarud
