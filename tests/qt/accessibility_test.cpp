#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <algorithm>
#include <functional>
#include <vector>

#include "program_fixture.hpp"
#include "qt/qt_accessibility.hpp"
#include "qt/qt_row_list.hpp"
#include "ui/accessible_announcement.hpp"
#include "ui/accessible_names.hpp"
#include "ui/accessible_roles.hpp"

namespace zanbarud::testing {
namespace {

class AccessibilityTest : public ProgramTest {
  protected:
    static QString Said(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
        QAccessibleInterface* face =
            widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        return face != nullptr ? face->text(text) : QStringLiteral("<none>");
    }
    QString Said(const char* control, QAccessible::Text text = QAccessible::Name) {
        return Said(WidgetOf(control), text);
    }
    // The name a screen reader gives row `row` of a list.
    QString RowSaid(const char* list, int row) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(WidgetOf(list));
        if (face == nullptr || row >= face->childCount()) return QStringLiteral("<none>");
        QAccessibleInterface* item = face->child(row);
        return item != nullptr ? item->text(QAccessible::Name) : QStringLiteral("<none>");
    }
};

TEST_F(AccessibilityTest, ControlsAreReadWithTheirRolesHeadingsAndValues) {
    ClickRow("Combo2", 5);
    ClickRow("List3(0)", 4);
    struct Row {
        const char* control;
        QAccessible::Role role;
        const char* name;
    };
    const Row rows[] = {
        {"Combo3", QAccessible::List, "القطاع"},
        {"Combo2", QAccessible::List, "المرتبة"},
        {"List3(0)", QAccessible::List, "الدرجة"},
        {"List3(2)", QAccessible::List, "الصافي"},
        // A figure says its heading, then itself.
        {"Label2(1)", QAccessible::StaticText, "الأساسي 5450"},
        {"Label2(7)", QAccessible::StaticText, "الصافي 5559.5"},
        {"Label3(0)", QAccessible::StaticText, "بدل انتداب داخلي 240"},
        {"Text5", QAccessible::EditableText, "عدد أيام الإجازة"},
        {"TextHsab(1)", QAccessible::EditableText, "إضافة نسبة من أول مربوط"},
        // Pictures pressed as buttons, labels pressed as links, the panel selectors one of a group.
        {"Image5", QAccessible::Button, "طباعة"},
        {"Image3", QAccessible::Button, "إنهاء"},
        {"Label30", QAccessible::Link, "المزيد ....."},
        {"Option1(0)", QAccessible::RadioButton, "الانتدابات"},
        {"Frame5", QAccessible::Grouping, "تفاصيل الدرجة المحددة"},
        {"Frame16", QAccessible::Grouping, "حساب نسبة"},
        {"Label2(10)", QAccessible::StaticText, "الأساسي"},
        // A drop-down says its heading and its entry.
        {"Combo12", QAccessible::ComboBox, "نسبة بدل الغلاء، 15%"},
        {"Combo11", QAccessible::ComboBox, "حدد أيام الغياب، 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(WidgetOf(row.control));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), row.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(row.name));
    }
    EXPECT_EQ(Said("Combo11", QAccessible::Value), QString::fromUtf8("0"));
    // What is pressed has the press, through the same handler as the mouse's click.
    for (const char* pressed : {"Image5", "Label30", "Option1(2)"}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(WidgetOf(pressed));
        ASSERT_NE(face->actionInterface(), nullptr) << pressed;
        EXPECT_TRUE(
            face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << pressed;
    }
    QAccessible::queryAccessibleInterface(WidgetOf("Option1(2)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Spin(5);
    EXPECT_TRUE(Main().FindAs<OptionButton>("Option1(2)")->Value());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(WidgetOf("Option1(2)"))->state().checked);
    // A figure's text is what its name says.
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(WidgetOf("Label2(7)"))->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("الصافي 5559.5"));
    // The window by its caption, as a frame.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(binding.WidgetOf(Main()));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), ToQString(AccessibleWindowName(Main())));
    EXPECT_TRUE(window->text(QAccessible::Name).startsWith(QString::fromUtf8("برنامج زنبرود 4.1 - ")));
}

TEST_F(AccessibilityTest, ControlsNoOneSeesAreLeftOutOfTheTree) {
    // The ladder's store and selection lists, the hidden rank parameters, the shapes: none is a child of the
    // window or of its containers, though their widgets exist.
    std::vector<QObject*> reached;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(face->indexOfChild(child), i);
            reached.push_back(child->object());
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(binding.WidgetOf(Main())));
    const auto inTree = [&](const char* control) {
        return std::find(reached.begin(), reached.end(), WidgetOf(control)) != reached.end();
    };
    for (const char* hidden : {"List1", "List2", "Label1(1)", "Shape6"}) {
        ASSERT_NE(WidgetOf(hidden), nullptr) << hidden;
        EXPECT_FALSE(inTree(hidden)) << hidden;
    }
    for (const char* shown : {"Combo2", "List3(1)", "Label2(7)", "Image5", "Option1(7)"}) {
        EXPECT_TRUE(inTree(shown)) << shown;
    }
}

TEST_F(AccessibilityTest, AListSelectedFromCodeKeepsItsCurrentRowUntilItHasTheFocus) {
    // A screen reader takes a list's current row for the focus: the ladder columns the user is not in only
    // show the step chosen in another.
    auto* rank = As<RowList>("Combo2");
    rank->setFocus(Qt::TabFocusReason);
    Spin(5);
    QTest::keyClick(rank, Qt::Key_Down);
    Spin(5);
    auto* basic = As<RowList>("List3(1)");
    ClickRow("List3(0)", 3);
    EXPECT_EQ(SelectedRow(*basic), 3);
    EXPECT_NE(basic->CurrentRow(), 3);
    basic->setFocus(Qt::TabFocusReason);
    Spin(5);
    EXPECT_EQ(basic->CurrentRow(), 3);
    EXPECT_EQ(SelectedRow(*basic), 3);
}

TEST_F(AccessibilityTest, ANewStepsFiguresAreAnnouncedOnceNetSalaryFirst) {
    std::vector<QString> announced;
    const Announcer previous =
        SetAnnouncer([&](QWidget&, const QString& text) { announced.push_back(text); });
    ClickRow("Combo2", 5);
    Spin(5);
    announced.clear();
    ClickRow("List3(0)", 4);
    Spin(5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], ToQString(FiguresAnnouncement(Main())));
    EXPECT_TRUE(announced[0].startsWith(QString::fromUtf8("الصافي 5559.5، الأساسي 5450، الدرجة 5، ")));
    // The same step again changes no figure and says nothing.
    ClickRow("List3(1)", 4);
    Spin(5);
    EXPECT_EQ(announced.size(), 1u);
    SetAnnouncer(previous);
}

TEST_F(AccessibilityTest, NamesFollowWhatTheWindowShows) {
    EXPECT_EQ(Said("Label2(2)"), QString::fromUtf8("قيمة الساعة 11.13"));
    ClickRow("Combo3", 2);  // the health sector: the hour value becomes the hours allowance
    EXPECT_TRUE(Said("Label2(2)").startsWith(QString::fromUtf8("بدل ساعات ")));
    QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
    EXPECT_EQ(Said("List3(2)"), QString::fromUtf8("الصافي +15%"));
    EXPECT_EQ(Said("Label2(1)"), ToQString(AccessibleSpoken(*Main().Find("Label2(1)"))));
}

TEST_F(AccessibilityTest, LadderRowsAreReadAsWholeLines) {
    ClickRow("Combo2", 5);
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(RowSaid(column, 4), QString::fromUtf8("الدرجة 05، الأساسي 5450، الصافي 5559.50"));
        EXPECT_EQ(RowSaid(column, 14), QString::fromUtf8("الدرجة 15، الأساسي 8100، الصافي 7971.00"));
        EXPECT_EQ(As<RowList>(column)->AccessibleRowName(0),
                  QString::fromUtf8("الدرجة 01، الأساسي 4390، الصافي 4594.90"));
    }
    // The allowance switched into the net column: every row again, with the heading as shown.
    QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
    EXPECT_EQ(RowSaid("List3(1)", 0), QString::fromUtf8("الدرجة 01، الأساسي 4390، الصافي +15% 5253.40"));
    // Other lists keep their entries' own texts.
    EXPECT_EQ(RowSaid("Combo2", 5), QString::fromUtf8("المرتبة السادسة"));
}

TEST_F(AccessibilityTest, LadderRowsAreNamedWhenAReaderAsks) {
    // A refill of the ladder names no row ahead of its being read: a row's item, had before the refill,
    // reads the line its row holds when it is read.
    QAccessibleInterface* column = QAccessible::queryAccessibleInterface(WidgetOf("List3(2)"));
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->childCount(), 4);
    QAccessibleInterface* row = column->child(4);
    ASSERT_NE(row, nullptr);
    const QString before = row->text(QAccessible::Name);
    ClickRow("Combo2", 5);
    Spin(5);
    QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
    Spin(5);
    EXPECT_EQ(column->child(4), row);
    EXPECT_NE(row->text(QAccessible::Name), before);
    EXPECT_EQ(row->text(QAccessible::Name),
              QString::fromUtf8("الدرجة 05، الأساسي 5450، الصافي +15% 6377.00"));
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(column->indexOfChild(row), 4);
}

// Qt asks the factory installed last first, before the program's own, each time it makes an interface.
std::vector<QObject*>& InterfacesMade() {
    static std::vector<QObject*> made;
    return made;
}

QAccessibleInterface* RecordInterfaceMade(const QString&, QObject* object) {
    InterfacesMade().push_back(object);
    return nullptr;
}

TEST_F(AccessibilityTest, ControlsWithTheirOwnInterfacesHaveOneFromTheirFirstEvent) {
    // The captions, pictures and selections a window's widgets are given as they are bound send events
    // that make an interface: it is to be the window's own one, not one of Qt's dropped for it when the
    // widget is known here and followed by another.
    InterfacesMade().clear();
    QAccessible::installFactory(&RecordInterfaceMade);
    program.ShowMiscScales();
    program.ShowIncentives();
    Spin(20);
    QAccessible::removeFactory(&RecordInterfaceMade);
    int checked = 0;
    for (Window* window : app.Windows()) {
        if (window == &Main()) continue;
        for (const Control* control : window->Controls()) {
            switch (control->Kind()) {
                case ControlKind::Label:
                case ControlKind::Picture:
                case ControlKind::Frame:
                case ControlKind::OptionButton:
                case ControlKind::ComboBox:
                    break;
                default:
                    continue;
            }
            QWidget* widget = binding.WidgetOf(*control);
            if (widget == nullptr || !widget->isVisible()) continue;
            ++checked;
            EXPECT_EQ(std::count(InterfacesMade().begin(), InterfacesMade().end(), widget), 1)
                << window->Name() << "." << control->Name();
        }
    }
    EXPECT_GT(checked, 10);
}

// A window closed and opened again is a new window on new widgets, maybe where the old ones were: it is read
// as it was at its first opening, through the program's interfaces, and the old one's are not taken for it.
TEST_F(AccessibilityTest, AWindowOpenedAgainIsReadAsAtItsFirstOpening) {
    const auto read = [this] {
        std::vector<QString> said;
        Window* window = Shown("Form3");
        if (window == nullptr) return said;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(binding.WidgetOf(*window));
        if (face == nullptr) return said;
        said.push_back(face->text(QAccessible::Name) + QString::number(face->role()) + QStringLiteral("/") +
                       QString::number(face->childCount()));
        for (const Control* control : window->Controls()) {
            QWidget* widget = binding.WidgetOf(*control);
            if (widget == nullptr || !widget->isVisible()) continue;
            QAccessibleInterface* child = QAccessible::queryAccessibleInterface(widget);
            said.push_back(QString::fromStdString(control->Name()) + QStringLiteral(" ") + Said(widget) +
                           QStringLiteral(" ") + QString::number(child != nullptr ? child->role() : -1));
        }
        return said;
    };
    program.ShowMiscScales();
    Spin(20);
    const std::vector<QString> first = read();
    ASSERT_GT(first.size(), 10u);
    for (int again = 0; again < 3; ++again) {
        ASSERT_NE(Shown("Form3"), nullptr);
        Shown("Form3")->RequestClose();
        Spin(20);
        ASSERT_EQ(Shown("Form3"), nullptr);
        program.ShowMiscScales();
        Spin(20);
        EXPECT_EQ(read(), first) << "opening " << again + 2;
    }
}

TEST_F(AccessibilityTest, EveryControlTabReachesHasAName) {
    // Every window, each opened as the user opens it.
    std::vector<Window*> windows = {&Main()};
    program.ShowMiscScales();
    program.ShowIncentives();
    Spin(20);
    for (Window* window : app.Windows()) {
        if (window != &Main()) windows.push_back(window);
    }
    for (Window* window : windows) {
        for (const Control* control : window->Controls()) {
            QWidget* widget = binding.WidgetOf(*control);
            if (widget == nullptr || (widget->focusPolicy() & Qt::TabFocus) == 0) continue;
            // An empty caption names nothing yet (a warning line, a cleared cell); a hidden control is never
            // reached (the ladder's store and selection).
            if (control->Kind() == ControlKind::Label && control->DisplayText().empty()) continue;
            if (!app.AcceptsInput(*control) && !control->Visible()) continue;
            EXPECT_FALSE(Said(widget).trimmed().isEmpty()) << window->Name() << "." << control->Name();
        }
    }
}

}  // namespace
}  // namespace zanbarud::testing
