// The miscellaneous scales window's fixed rewards as the list draws them: the amounts stand in a column of
// their own, their last digits under one another, whatever the widths of the labels' letters.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "list_row_drawing.hpp"
#include "program_fixture.hpp"
#include "qt/qt_row_list.hpp"

namespace zanbarud::testing {
namespace {

// The right edge of a row's first run of ink from the left, in pixels: where the amount ends in a
// right-to-left row (a gap of a few blank columns parts it from the label).
int AmountRightEdge(RowList& list, int row) {
    const QSize size = list.RowRect(row).size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawListRow(list, row, painter, size);
    }
    const QRgb paper = image.pixel(0, 0);
    const auto inked = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < qGray(paper) - 64) return true;
        }
        return false;
    };
    int x = 0;
    while (x < image.width() && !inked(x)) ++x;
    int blank = 0;
    int edge = x;
    for (; x < image.width() && blank < 4; ++x) {
        if (inked(x)) {
            edge = x;
            blank = 0;
        } else {
            ++blank;
        }
    }
    return edge;
}

TEST_F(ProgramTest, TheFixedRewardsAmountsLineUp) {
    QTest::mouseClick(WidgetOf("Label30"), Qt::LeftButton);
    Spin(200);
    Window* misc = Shown("Form3");
    ASSERT_NE(misc, nullptr);
    auto* subs = qobject_cast<RowList*>(WidgetIn(*misc, "listR2"));
    auto* rewards = qobject_cast<RowList*>(WidgetIn(*misc, "listR3"));
    ASSERT_NE(subs, nullptr);
    ASSERT_NE(rewards, nullptr);
    for (int sub = 0; sub < 2; ++sub) {
        SCOPED_TRACE(sub);
        QTest::mouseClick(subs, Qt::LeftButton, {}, subs->RowRect(sub).center());
        Spin(50);
        ASSERT_GT(rewards->count(), 8);
        int least = rewards->width();
        int most = 0;
        for (int row = 0; row < rewards->count(); ++row) {
            const int edge = AmountRightEdge(*rewards, row);
            least = std::min(least, edge);
            most = std::max(most, edge);
        }
        // Digits of one face end within a pixel of one another when their right edges are aligned.
        EXPECT_LE(most - least, 1) << "from " << least << " to " << most;
        EXPECT_LT(most, rewards->width() / 3);
    }
}

}  // namespace
}  // namespace zanbarud::testing
