#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// One series of a line chart: a value for each point of the horizontal axis.
struct ChartSeries {
    std::vector<double> Values;
};

// Where everything of a line chart goes, in twips from the chart area's top left corner: worked out without
// any control, so that the scale and the ticks can be tested as figures.
struct ChartSegment {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};
struct ChartTick {
    double Position = 0;  // x of a tick below the horizontal axis, y of one beside the vertical axis
    std::string Text;
};
struct ChartGeometry {
    std::vector<std::vector<ChartSegment>> Series;  // one polyline per series, a segment per step
    ChartSegment HorizontalAxis;
    ChartSegment VerticalAxis;
    std::vector<ChartTick> XTicks;
    std::vector<ChartTick> YTicks;
    double Minimum = 0;  // the value at the horizontal axis
    double Maximum = 0;  // the value at the top of the plot
};

// The plot leaves room on the left for the figures of the vertical axis and below for the years.
inline constexpr double kChartLeftMargin = 780;
inline constexpr double kChartRightMargin = 150;
inline constexpr double kChartTopMargin = 420;
inline constexpr double kChartBottomMargin = 540;

// The points 0 … n−1 of every series spread across the plot; the vertical scale runs between round figures
// below the smallest and above the largest value, its step 1, 2 or 5 times a power of ten, in at most
// `maxYIntervals` intervals (so at most one tick more).
ChartGeometry LayOutLineChart(double width, double height, const std::vector<ChartSeries>& series,
                              int maxYIntervals = 5);

// A line chart made of the window's own lines and labels inside a picture, so that every binding draws it
// as it draws any line or label: a polyline per series (its lines named "LineSeries<s>(i)"), the two axes,
// their figures and titles, and a legend.
class LineChart {
  public:
    static constexpr int kMaxPoints = 41;
    static constexpr int kSeriesCount = 2;
    static constexpr int kMaxXTicks = 11;
    static constexpr int kMaxYTicks = 7;

    LineChart(Window& form, Control* container, std::string_view xTitle, std::string_view yTitle,
              std::array<std::string_view, kSeriesCount> seriesNames, std::array<Rgb, kSeriesCount> colours);

    Picture& Area() { return *area_; }
    // Draws the series; fewer than two points leave the plot empty.
    void Show(const std::array<std::vector<double>, kSeriesCount>& values);
    const ChartGeometry& Geometry() const { return geometry_; }

  private:
    Window& form_;
    Picture* area_ = nullptr;
    std::array<std::vector<Line*>, kSeriesCount> segments_;
    Line* xAxis_ = nullptr;
    Line* yAxis_ = nullptr;
    std::vector<Label*> xTickLabels_;
    std::vector<Label*> yTickLabels_;
    std::vector<Line*> yGridLines_;
    std::array<Label*, 2> axisTitles_{};
    std::array<Line*, kSeriesCount> legendSamples_{};
    std::array<Label*, kSeriesCount> legendNames_{};
    ChartGeometry geometry_;
};

}  // namespace zanbarud
