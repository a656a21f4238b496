#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "program_fixture.hpp"
#include "ui/accessible_names.hpp"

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

TEST_F(AccessibilityTest, ControlsAreNamedByTheirHeadingsRolesCaptionsAndTooltips) {
    ClickRow("Combo2", 5);
    ClickRow("List3(0)", 4);
    struct Row {
        const char* control;
        const char* name;
    };
    const Row rows[] = {
        {"Combo3", "القطاع"},
        {"Combo1", "السلم"},
        {"Combo2", "المرتبة"},
        {"List3(0)", "الدرجة"},
        {"List3(2)", "الصافي"},
        {"Label2(1)", "الأساسي"},
        {"Label2(7)", "الصافي"},
        {"Label3(0)", "بدل انتداب داخلي"},
        {"Text5", "عدد أيام الإجازة"},
        {"TextHsab(1)", "إضافة نسبة من أول مربوط"},
        {"Image5", "طباعة"},
        {"Image3", "إنهاء"},
        {"Frame5", "تفاصيل الدرجة المحددة"},
        {"Label2(10)", "الأساسي"},
        {"Option1(0)", "الانتدابات"},
        {"Label30", "المزيد ....."},
    };
    for (const Row& row : rows) EXPECT_EQ(Said(row.control), QString::fromUtf8(row.name)) << row.control;
    // A drop-down, which on Linux is called by its entry, is labelled by its heading.
    for (const char* combo : {"Combo12", "Combo4", "Combo5"}) {
        SCOPED_TRACE(combo);
        QWidget* widget = WidgetOf(combo);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr);
        const auto labels = face->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), ToQString(AccessibleName(*Main().Find(combo))));
        EXPECT_EQ(widget->accessibleName(), ToQString(AccessibleName(*Main().Find(combo))));
    }
    EXPECT_EQ(ToQString(AccessibleName(*Main().Find("Combo12"))), QString::fromUtf8("نسبة بدل الغلاء"));
    // A value cell says its figure too.
    EXPECT_EQ(Said("Label2(1)", QAccessible::Description), QString::fromUtf8("5450"));
    EXPECT_EQ(Said("Label2(7)", QAccessible::Description), QString::fromUtf8("5559.5"));
}

TEST_F(AccessibilityTest, NamesAndDescriptionsFollowWhatTheWindowShows) {
    EXPECT_EQ(Said("Label2(2)"), QString::fromUtf8("قيمة الساعة"));
    ClickRow("Combo3", 2);  // the health sector: the hour value becomes the hours allowance
    EXPECT_EQ(Said("Label2(2)"), QString::fromUtf8("بدل ساعات"));
    QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
    EXPECT_EQ(Said("List3(2)"), QString::fromUtf8("الصافي +15%"));
    EXPECT_EQ(Said("Label2(1)", QAccessible::Description),
              ToQString(Main().Find("Label2(1)")->DisplayText()));
}

TEST_F(AccessibilityTest, LadderRowsAreReadAsWholeLines) {
    ClickRow("Combo2", 5);
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(RowSaid(column, 4), QString::fromUtf8("الدرجة 05، الأساسي 5450، الصافي 5559.50"));
        EXPECT_EQ(RowSaid(column, 14), QString::fromUtf8("الدرجة 15، الأساسي 8100، الصافي 7971.00"));
        EXPECT_EQ(As<QListWidget>(column)->item(0)->data(Qt::AccessibleTextRole).toString(),
                  QString::fromUtf8("الدرجة 01، الأساسي 4390، الصافي 4594.90"));
    }
    // The allowance switched into the net column: every row again, with the heading as shown.
    QTest::mouseClick(WidgetOf("Check1"), Qt::LeftButton);
    EXPECT_EQ(RowSaid("List3(1)", 0), QString::fromUtf8("الدرجة 01، الأساسي 4390، الصافي +15% 5253.40"));
    // Other lists keep their entries' own texts.
    EXPECT_EQ(RowSaid("Combo2", 5), QString::fromUtf8("المرتبة السادسة"));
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
