#include "ui/line_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/application.hpp"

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
        const ChartGeometry g = LayOutLineChart(6000, 4000, {{c.values}}, 5);
        EXPECT_EQ(TickTexts(g.YTicks), c.yTicks) << c.name;
    }
}

// Whatever the values, the scale's ticks are evenly spaced by a round step, reach from at or below the
// smallest value to at or above the largest, and are never more than the intervals asked for allow: the
// chart has a label and a grid line for that many and no more.
TEST(LineChartLayout, TicksCoverTheValuesWithinTheIntervalsAsked) {
    struct Case {
        double low;
        double high;
    };
    const Case cases[] = {
        {4950, 10050},  // rounded outwards by 1000 it would take one interval more than six
        {4390, 8100},  {5450, 5460}, {8100, 8100}, {0, 1},      {1, 99},       {-250, 250},   {999, 1001},
        {3050, 9950},  {150, 850},   {0.5, 6.5},   {12, 13.05}, {1950, 32050}, {4000, 10000},
    };
    for (const int intervals : {5, LineChart::kMaxYTicks - 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.low) + " … " + std::to_string(c.high) + " in " +
                         std::to_string(intervals));
            const ChartGeometry g = LayOutLineChart(6000, 4000, {{{c.low, c.high}}}, intervals);
            ASSERT_GE(g.YTicks.size(), 2u);
            EXPECT_LE(g.YTicks.size(), static_cast<std::size_t>(intervals) + 1);
            EXPECT_LE(g.Minimum, c.low);
            EXPECT_GE(g.Maximum, c.high);
            const double step = (g.Maximum - g.Minimum) / static_cast<double>(g.YTicks.size() - 1);
            const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            const double factor = step / power;
            EXPECT_TRUE(std::fabs(factor - 1) < 1e-9 || std::fabs(factor - 2) < 1e-9 ||
                        std::fabs(factor - 5) < 1e-9)
                << "step " << step;
            // Evenly spaced, from the horizontal axis up to the top of the plot.
            EXPECT_NEAR(g.YTicks.front().Position, g.HorizontalAxis.Y1, 1e-6);
            EXPECT_NEAR(g.YTicks.back().Position, g.VerticalAxis.Y1, 1e-6);
            for (std::size_t t = 1; t < g.YTicks.size(); ++t) {
                EXPECT_NEAR(g.YTicks[t - 1].Position - g.YTicks[t].Position,
                            g.YTicks[0].Position - g.YTicks[1].Position, 1e-6);
            }
        }
    }
}

// Every tick of the scale the chart draws has its shown label, the top one too.
TEST(LineChartLayout, TheChartLabelsEveryTickOfItsScale) {
    Application app;
    Window form(app, "Form6");
    LineChart chart(form, nullptr, "x", "y", {"a", "b"}, {Rgb{0, 0, 0}, Rgb{0, 0, 0}});
    chart.Area().Move(0, 0, 6000, 4000);
    chart.Show({std::vector<double>{4950, 7000, 10050}, std::vector<double>{5000, 6000, 7000}});
    std::vector<std::string> shown;
    for (int t = 0; t < LineChart::kMaxYTicks; ++t) {
        const auto* label = form.FindAs<Label>("LabelYTick(" + std::to_string(t) + ")");
        ASSERT_NE(label, nullptr);
        if (label->Visible()) shown.push_back(label->Caption());
    }
    EXPECT_EQ(shown, TickTexts(chart.Geometry().YTicks));
    EXPECT_GE(chart.Geometry().Maximum, 10050);
}

TEST(LineChartLayout, PointsSpanThePlotAndValuesMapOntoTheScale) {
    const ChartGeometry g = LayOutLineChart(6000, 4000, {{{4000, 6000, 9000}}, {{5000, 5000, 5000}}}, 5);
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
    const ChartGeometry few = LayOutLineChart(6000, 4000, {{std::vector<double>(11, 1.0)}}, 5);
    EXPECT_EQ(TickTexts(few.XTicks),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    const ChartGeometry many = LayOutLineChart(6000, 4000, {{std::vector<double>(23, 1.0)}}, 5);
    EXPECT_EQ(TickTexts(many.XTicks), (std::vector<std::string>{"0", "5", "10", "15", "20", "22"}));
}

TEST(LineChartLayout, FewerThanTwoPointsDrawNoSeries) {
    EXPECT_TRUE(LayOutLineChart(6000, 4000, {{{5000}}}, 5).Series.empty());
    EXPECT_TRUE(LayOutLineChart(6000, 4000, {}, 5).YTicks.empty());
}

}  // namespace
}  // namespace zanbarud
