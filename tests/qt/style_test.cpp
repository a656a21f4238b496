#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>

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

// The program's style fills a plain frame (a list's, a text box's) where Fusion strokes it: on the same
// pixels, whole or cut by the edge of what holds it, in any colours, alone or round an opaque inside (a
// list's rows), which leaves the paint a ring to draw in.
TEST(ProgramStyleTest, DrawsAPlainFrameOnFusionsPixels) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    struct Case {
        const char* what;
        QRect place;
        QColor window;
        bool enabled;
        bool opaqueInside = false;
    };
    const Case cases[] = {
        {"whole", {10, 10, 120, 80}, QColor(214, 224, 245), true},
        {"cut at the left", {-5, 20, 60, 120}, QColor(214, 224, 245), true},
        // Fusion's pen leaves out a corner of a frame mostly out of view.
        {"mostly out at the left", {-55, 20, 60, 120}, QColor(214, 224, 245), true},
        {"cut at the bottom right", {100, 110, 80, 70}, QColor(240, 240, 240), true},
        {"disabled, in white", {30, 40, 50, 30}, Qt::white, false},
        {"the smallest", {20, 20, 3, 3}, QColor(255, 255, 192), true},
        {"round an opaque inside", {10, 10, 40, 130}, QColor(214, 224, 245), true, true},
        {"round an opaque inside, cut at the bottom right",
         {110, 60, 80, 130},
         QColor(214, 224, 245),
         true,
         true},
        {"round an opaque inside, mostly out at the left",
         {-55, 20, 60, 120},
         QColor(214, 224, 245),
         true,
         true},
        {"round an opaque inside, disabled", {60, 10, 64, 100}, Qt::white, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto drawn = [&](QStyle* style) {
            QWidget holder;
            holder.resize(160, 160);
            QPalette palette = holder.palette();
            palette.setColor(QPalette::Window, c.window);
            holder.setPalette(palette);
            QFrame frame(&holder);
            frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            if (style != nullptr) frame.setStyle(style);
            frame.setGeometry(c.place);
            frame.setEnabled(c.enabled);
            QWidget inside(&frame);
            inside.setAutoFillBackground(true);
            inside.setBackgroundRole(QPalette::Base);
            inside.setGeometry(frame.contentsRect());
            inside.setVisible(c.opaqueInside);
            // As the window's own paint draws it, which leaves out what opaque children cover.
            holder.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&holder));
            QApplication::processEvents();
            return holder.screen()->grabWindow(holder.winId()).toImage();
        };
        EXPECT_EQ(drawn(nullptr), drawn(fusion.get()));
    }
}

// A primitive the style draws into an image of one colour, moved by `offset` from the image's corner.
QImage DrawnPrimitive(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                      const QSize& size, const QColor& background, const QPoint& offset) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(offset);
    style.drawPrimitive(element, &option, &painter, nullptr);
    painter.end();
    return image;
}

// The program's style makes a wide bevel of a narrow one's ends and middle: on Fusion's pixels at every size
// and in every look of a button.
TEST(ProgramStyleTest, DrawsAButtonsBevelOnFusionsPixels) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Active;
    struct Look {
        const char* what;
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
    };
    const Look looks[] = {
        {"raised", enabled, QStyleOptionButton::None},
        {"held down", enabled | QStyle::State_Sunken, QStyleOptionButton::None},
        {"pressed in", enabled | QStyle::State_On, QStyleOptionButton::None},
        {"under the pointer", enabled | QStyle::State_MouseOver, QStyleOptionButton::None},
        {"disabled", QStyle::State_Active, QStyleOptionButton::None},
        {"in an inactive window", QStyle::State_Enabled, QStyleOptionButton::None},
        {"the default", enabled, QStyleOptionButton::DefaultButton},
        {"flat", enabled, QStyleOptionButton::Flat},
    };
    for (const Look& look : looks) {
        for (const int height : {21, 22, 25, 28, 41}) {
            for (const int width : {12, 17, 32, 84, 128}) {
                SCOPED_TRACE(std::string(look.what) + " " + std::to_string(width) + "x" +
                             std::to_string(height));
                QStyleOptionButton option;
                option.rect = QRect(0, 0, width, height);
                option.state = look.state;
                option.features = look.features;
                option.palette = QApplication::palette();
                // Away from the image's corner, as a button stands in its window.
                const auto drawn = [&](const QStyle& style) {
                    return DrawnPrimitive(style, QStyle::PE_PanelButtonCommand, option,
                                          QSize(width + 4, height + 4), Qt::white, QPoint(2, 2));
                };
                EXPECT_EQ(drawn(*QApplication::style()), drawn(*fusion));
            }
        }
    }
}

// The program's style leaves a row's background to Fusion but where Fusion draws none: the same pixels for
// rows chosen or not, with a background of their own or not, in an active, inactive or disabled list.
TEST(ProgramStyleTest, DrawsAListRowsBackgroundOnFusionsPixels) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QStyle::State active = QStyle::State_Enabled | QStyle::State_Active;
    struct Case {
        const char* what;
        QStyle::State state;
        QBrush background;
    };
    const Case cases[] = {
        {"plain", active, QBrush()},
        {"chosen", active | QStyle::State_Selected, QBrush()},
        {"chosen, with the focus", active | QStyle::State_Selected | QStyle::State_HasFocus, QBrush()},
        {"with a background", active, QBrush(QColor(255, 255, 192))},
        {"chosen, with a background", active | QStyle::State_Selected, QBrush(QColor(255, 255, 192))},
        {"chosen in an inactive window", QStyle::State_Enabled | QStyle::State_Selected, QBrush()},
        {"chosen and disabled", QStyle::State_Active | QStyle::State_Selected, QBrush()},
        {"under the pointer", active | QStyle::State_MouseOver, QBrush()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStyleOptionViewItem option;
        option.rect = QRect(3, 2, 90, 19);
        option.state = c.state;
        option.backgroundBrush = c.background;
        option.palette = QApplication::palette();
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("عام");
        const auto drawn = [&](const QStyle& style) {
            return DrawnPrimitive(style, QStyle::PE_PanelItemViewItem, option, QSize(100, 24),
                                  QColor(214, 224, 245), QPoint());
        };
        EXPECT_EQ(drawn(*QApplication::style()), drawn(*fusion));
    }
}

}  // namespace
}  // namespace zanbarud::testing
