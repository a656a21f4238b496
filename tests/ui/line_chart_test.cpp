#include "ui/line_chart.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbarud {
namespace {

std::vector<std::string> TickTexts(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> texts;
    for (const ChartTick& tick : ticks) texts.push_back(tick.Text);
    return texts;
}

TEST(LineChartLayout, RoundScaleAroundTheValues) {
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<std::string> yTicks;
    };
    const Case cases[] = {
        // 4390 … 8100 in steps of 1000 (a span of 3710 in at most 5 steps).
        {"a civil career", {4390, 5450, 8100}, {"4000", "5000", "6000", "7000", "8000", "9000"}},
        {"small span", {5450, 5460}, {"5450", "5452", "5454", "5456", "5458", "5460"}},
        {"one value throughout", {8100, 8100}, {"8000", "8200"}},
    };
    for (const Case& c : cases) {
        const ChartGeometry g = LayOutLineChart(6000, 4000, {{"a", {}, c.values}}, 5);
        EXPECT_EQ(TickTexts(g.YTicks), c.yTicks) << c.name;
    }
}

TEST(LineChartLayout, PointsSpanThePlotAndValuesMapOntoTheScale) {
    const ChartGeometry g =
        LayOutLineChart(6000, 4000, {{"basic", {}, {4000, 6000, 9000}}, {"net", {}, {5000, 5000, 5000}}}, 5);
    ASSERT_EQ(g.Series.size(), 2u);
    ASSERT_EQ(g.Series[0].size(), 2u);
    const double left = kChartLeftMargin;
    const double right = 6000 - kChartRightMargin;
    const double top = kChartTopMargin;
    const double bottom = 4000 - kChartBottomMargin;
    EXPECT_DOUBLE_EQ(g.Series[0][0].X1, left);
    EXPECT_DOUBLE_EQ(g.Series[0][1].X2, right);
    EXPECT_DOUBLE_EQ(g.Series[0][0].X2, (left + right) / 2);
    // 4000 lies on the horizontal axis, 9000 at the top of the plot.
    EXPECT_DOUBLE_EQ(g.Series[0][0].Y1, bottom);
    EXPECT_DOUBLE_EQ(g.Series[0][1].Y2, top);
    EXPECT_DOUBLE_EQ(g.Series[1][0].Y1, bottom - (5000.0 - 4000) / 5000 * (bottom - top));
    EXPECT_DOUBLE_EQ(g.HorizontalAxis.Y1, bottom);
    EXPECT_DOUBLE_EQ(g.VerticalAxis.X1, left);
}

TEST(LineChartLayout, YearsAreLabelledEveryYearOrEveryFifthWithTheLast) {
    const ChartGeometry few = LayOutLineChart(6000, 4000, {{"a", {}, std::vector<double>(11, 1.0)}}, 5);
    EXPECT_EQ(TickTexts(few.XTicks),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    const ChartGeometry many = LayOutLineChart(6000, 4000, {{"a", {}, std::vector<double>(23, 1.0)}}, 5);
    EXPECT_EQ(TickTexts(many.XTicks), (std::vector<std::string>{"0", "5", "10", "15", "20", "22"}));
}

TEST(LineChartLayout, FewerThanTwoPointsDrawNoSeries) {
    EXPECT_TRUE(LayOutLineChart(6000, 4000, {{"a", {}, {5000}}}, 5).Series.empty());
    EXPECT_TRUE(LayOutLineChart(6000, 4000, {}, 5).YTicks.empty());
}

}  // namespace
}  // namespace zanbarud
