#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>

#include "program_fixture.hpp"

namespace zanbarud::testing {
namespace {

// The long drop-downs of the panels: the overtime days (0–90), the absence days, the teachers' years.
TEST_F(ProgramTest, LongDropDownsOpenBesideTheirBoxWithAFewRowsAndAScrollBar) {
    for (const char* name : {"Combo8(0)", "Combo11", "Combo7"}) {
        SCOPED_TRACE(name);
        auto* combo = As<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        ASSERT_GT(combo->count(), 30);
        combo->showPopup();
        Spin(50);
        QAbstractItemView* view = combo->view();
        QWidget* popup = view->window();
        ASSERT_TRUE(popup->isVisible());
        const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
        ASSERT_GT(rowHeight, 0);
        EXPECT_LE(view->viewport()->height() / rowHeight, combo->maxVisibleItems());
        EXPECT_TRUE(view->verticalScrollBar()->isVisible());
        // Just below the box or just above it, not from the top of the screen.
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect opened = popup->geometry();
        const bool below = std::abs(opened.top() - box.bottom()) <= 3;
        const bool above = std::abs(opened.bottom() - box.top()) <= 3;
        EXPECT_TRUE(below || above) << "box " << box.top() << "–" << box.bottom() << ", list " << opened.top()
                                    << "–" << opened.bottom();
        EXPECT_LT(opened.height(), combo->screen()->availableGeometry().height() / 2);
        combo->hidePopup();
        Spin(20);
    }
}

TEST_F(ProgramTest, TooltipsKeepTheirTextClearOfTheirEdge) {
    QWidget* icon = WidgetOf("Image5");
    ASSERT_NE(icon, nullptr);
    QToolTip::showText(icon->mapToGlobal(icon->rect().center()), icon->toolTip(), icon);
    Spin(50);
    QLabel* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) tip = qobject_cast<QLabel*>(widget);
    }
    ASSERT_NE(tip, nullptr);
    const QRect text =
        tip->contentsRect().adjusted(tip->margin(), tip->margin(), -tip->margin(), -tip->margin());
    EXPECT_GE(text.left() - tip->rect().left(), 4);
    EXPECT_GE(text.top() - tip->rect().top(), 4);
    QToolTip::hideText();
}

}  // namespace
}  // namespace zanbarud::testing
