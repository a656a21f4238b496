/*
 * Turns series of values into chart geometry and shows it with lines and labels that are made once
 * and then reused. LayOutLineChart is plain arithmetic: it finds the value range shared by the
 * series, rounds it to a scale and returns segments and ticks in twips. The LineChart constructor
 * creates a fixed pool of controls inside a picture. Show feeds that picture's current size to the
 * layout, moves the controls it needs and hides the rest, so the area must have its size before
 * Show runs.
 */
#include "ui/line_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/numbers.hpp"

namespace zanbarud {
namespace {

constexpr Rgb kChartBack{255, 255, 255};
constexpr Rgb kAxisColour{64, 64, 64};
constexpr Rgb kGridColour{220, 224, 236};
constexpr Rgb kTextColour{0, 0, 128};
constexpr double kTickLabelHeight = 255;
constexpr double kYTickLabelWidth = 720;
constexpr double kXTickLabelWidth = 420;

// The smallest step of 1, 2 or 5 times a power of ten at least `rough`.
double RoundStepAtLeast(double rough) {
    // The power of ten at or below `rough`, which must be positive for the logarithm. For 850 it
    // is 100; 100, 200 and 500 are all too small, so the last return gives 1000.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10 * power;
}

// The smallest round step whose multiples around the values, from the one at or below `low` to the one at
// or above `high`, make at most `intervals` intervals. The span divided by the intervals is not enough: the
// rounding outwards at both ends can add one more (4950 … 10050 in six is 4000 … 11000 by 1000, seven).
double RoundStep(double low, double high, double span, int intervals) {
    if (!(span > 0)) return 1;
    // For 4950 … 10050 in six intervals the first step is 1000 (850 rounded up), which needs
    // seven. Multiplying by 1.5 moves one rung up the 1, 2, 5, 10 ladder, here 1500 to 2000, and
    // 4000 … 12000 then takes four.
    double step = RoundStepAtLeast(span / intervals);
    while (std::ceil(high / step) - std::floor(low / step) > intervals) step = RoundStepAtLeast(step * 1.5);
    return step;
}

Label& MakeChartLabel(Window& form, std::string name, Control* container, Alignment alignment) {
    Label& label = form.Make<Label>(std::move(name), container);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetBackColor(kChartBack);
    label.SetForeColor(kTextColour);
    label.SetAlignment(alignment);
    return label;
}

}  // namespace

ChartGeometry LayOutLineChart(double width, double height, const std::vector<ChartSeries>& series,
                              int maxYIntervals) {
    ChartGeometry g;
    const double left = kChartLeftMargin;
    const double right = width - kChartRightMargin;
    const double top = kChartTopMargin;
    const double bottom = height - kChartBottomMargin;
    g.HorizontalAxis = {left, bottom, right, bottom};
    g.VerticalAxis = {left, top, left, bottom};

    // The longest series sets the horizontal scale; a shorter one stops earlier. One value range
    // covers the series together, so their heights can be compared.
    std::size_t points = 0;
    double low = 0;
    double high = 0;
    bool any = false;
    for (const ChartSeries& s : series) {
        points = std::max(points, s.Values.size());
        for (double v : s.Values) {
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    // With no step to draw, the result carries the two axes but no series and no ticks. Past this
    // point points - 1 is at least 1, which x below divides by.
    if (!any || points < 2) return g;

    // A flat line still gets a scale around it, a tenth of its value each side.
    const double span = high > low ? high - low : std::max(1.0, std::fabs(high) * 0.1);
    const double step = RoundStep(low, high, span, std::max(1, maxYIntervals));
    g.Minimum = std::floor(low / step) * step;
    g.Maximum = std::ceil(high / step) * step;
    // Floor and ceiling meet when a flat value is itself a multiple of the step: 5000 with six
    // intervals gives a step of 100 and both ends at 5000. Raising the top to 5100 keeps the
    // divisor in y from being zero.
    if (g.Maximum <= g.Minimum) g.Maximum = g.Minimum + step;
    const auto y = [&](double v) {
        return bottom - (v - g.Minimum) / (g.Maximum - g.Minimum) * (bottom - top);
    };
    const auto x = [&](std::size_t i) {
        return left + static_cast<double>(i) / static_cast<double>(points - 1) * (right - left);
    };

    for (const ChartSeries& s : series) {
        // A series with fewer than two values still adds an empty polyline, which keeps the
        // indexes of g.Series equal to those of the input.
        std::vector<ChartSegment> line;
        for (std::size_t i = 1; i < s.Values.size(); ++i)
            line.push_back({x(i - 1), y(s.Values[i - 1]), x(i), y(s.Values[i])});
        g.Series.push_back(std::move(line));
    }
    // Adding the step repeatedly collects rounding error; the half step of slack keeps the top
    // tick from being lost without letting another one in.
    for (double v = g.Minimum; v <= g.Maximum + step / 2; v += step)
        g.YTicks.push_back({y(v), FormatNumber(v)});
    // Every point while they are few; otherwise every fifth, and always the last.
    const std::size_t every = points <= 11 ? 1 : 5;
    for (std::size_t i = 0; i < points; i += every) g.XTicks.push_back({x(i), std::to_string(i)});
    // Thirteen points give 0, 5 and 10 from the loop and 12 here; with 41 points the loop already
    // ends on 40, and a second tick there would repeat its label.
    if ((points - 1) % every != 0) g.XTicks.push_back({x(points - 1), std::to_string(points - 1)});
    return g;
}

LineChart::LineChart(Window& form, Control* container, std::string_view xTitle, std::string_view yTitle,
                     std::array<std::string_view, kSeriesCount> seriesNames,
                     std::array<Rgb, kSeriesCount> colours)
    : form_(form) {
    area_ = &form_.Make<Picture>("PictureChart", container);
    area_->SetBackColor(kChartBack);

    // Grid line t and vertical label t belong to the same tick, so both pools have kMaxYTicks
    // members and Show uses one index for them.
    for (int t = 0; t < kMaxYTicks; ++t) {
        Line& grid = form_.Make<Line>(IndexedName("LineGrid", t), area_);
        grid.SetBorderColor(kGridColour);
        grid.SetVisible(false);
        yGridLines_.push_back(&grid);
    }
    for (int s = 0; s < kSeriesCount; ++s) {
        for (int i = 0; i + 1 < kMaxPoints; ++i) {
            Line& segment = form_.Make<Line>(IndexedName("LineSeries" + std::to_string(s), i), area_);
            segment.SetBorderColor(colours[static_cast<std::size_t>(s)]);
            segment.SetBorderWidth(2);
            segment.SetVisible(false);
            segments_[static_cast<std::size_t>(s)].push_back(&segment);
        }
    }
    xAxis_ = &form_.Make<Line>("LineAxis(0)", area_);
    yAxis_ = &form_.Make<Line>("LineAxis(1)", area_);
    for (Line* axis : {xAxis_, yAxis_}) axis->SetBorderColor(kAxisColour);
    // Up to 41 points the layout asks for at most eleven of these twelve: eleven at 11 points,
    // nine at 41.
    for (int t = 0; t < kMaxXTicks + 1; ++t) {
        Label& tick = MakeChartLabel(form_, IndexedName("LabelXTick", t), area_, Alignment::Center);
        tick.SetVisible(false);
        xTickLabels_.push_back(&tick);
    }
    for (int t = 0; t < kMaxYTicks; ++t) {
        Label& tick = MakeChartLabel(form_, IndexedName("LabelYTick", t), area_, Alignment::Right);
        tick.SetVisible(false);
        yTickLabels_.push_back(&tick);
    }
    axisTitles_[0] = &MakeChartLabel(form_, "LabelAxisTitle(0)", area_, Alignment::Center);
    axisTitles_[0]->SetCaption(xTitle);
    axisTitles_[1] = &MakeChartLabel(form_, "LabelAxisTitle(1)", area_, Alignment::Left);
    axisTitles_[1]->SetCaption(yTitle);
    for (int s = 0; s < kSeriesCount; ++s) {
        const auto index = static_cast<std::size_t>(s);
        Line& sample = form_.Make<Line>(IndexedName("LineLegend", s), area_);
        legendSamples_[index] = &sample;
        sample.SetBorderColor(colours[static_cast<std::size_t>(s)]);
        sample.SetBorderWidth(2);
        Label& name = MakeChartLabel(form_, IndexedName("LabelLegend", s), area_, Alignment::Right);
        name.SetCaption(seriesNames[static_cast<std::size_t>(s)]);
        name.SetForeColor(colours[static_cast<std::size_t>(s)]);
        legendNames_[index] = &name;
    }
}

// Can be called repeatedly: each pooled line and tick label is either placed anew or hidden, so
// nothing of an earlier, longer series remains.
void LineChart::Show(const std::array<std::vector<double>, kSeriesCount>& values) {
    const double width = area_->Width();
    const double height = area_->Height();
    std::vector<ChartSeries> series;
    for (const std::vector<double>& v : values) series.push_back({v});
    geometry_ = LayOutLineChart(width, height, series, kMaxYTicks - 1);

    const ChartSegment& xa = geometry_.HorizontalAxis;
    const ChartSegment& ya = geometry_.VerticalAxis;
    xAxis_->SetPoints(xa.X1, xa.Y1, xa.X2, xa.Y2);
    yAxis_->SetPoints(ya.X1, ya.Y1, ya.X2, ya.Y2);

    for (int s = 0; s < kSeriesCount; ++s) {
        const auto& lines = segments_[static_cast<std::size_t>(s)];
        const std::vector<ChartSegment> none;
        const std::vector<ChartSegment>& drawn = static_cast<std::size_t>(s) < geometry_.Series.size()
                                                     ? geometry_.Series[static_cast<std::size_t>(s)]
                                                     : none;
        // The loop runs over the lines made, so steps beyond the fortieth are not drawn.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool used = i < drawn.size();
            if (used) lines[i]->SetPoints(drawn[i].X1, drawn[i].Y1, drawn[i].X2, drawn[i].Y2);
            lines[i]->SetVisible(used);
        }
    }
    for (std::size_t t = 0; t < yTickLabels_.size(); ++t) {
        const bool used = t < geometry_.YTicks.size();
        if (used) {
            const ChartTick& tick = geometry_.YTicks[t];
            // The label ends 60 twips before the axis, which with the left margin of 780 puts its
            // left edge at 0. Taking off half its height centres it on the grid line.
            yTickLabels_[t]->Move(xa.X1 - kYTickLabelWidth - 60, tick.Position - kTickLabelHeight / 2,
                                  kYTickLabelWidth, kTickLabelHeight);
            yTickLabels_[t]->SetCaption(tick.Text);
            yGridLines_[t]->SetPoints(xa.X1, tick.Position, xa.X2, tick.Position);
        }
        yTickLabels_[t]->SetVisible(used);
        yGridLines_[t]->SetVisible(used);
    }
    for (std::size_t t = 0; t < xTickLabels_.size(); ++t) {
        const bool used = t < geometry_.XTicks.size();
        if (used) {
            const ChartTick& tick = geometry_.XTicks[t];
            xTickLabels_[t]->Move(tick.Position - kXTickLabelWidth / 2, xa.Y1 + 45, kXTickLabelWidth,
                                  kTickLabelHeight);
            xTickLabels_[t]->SetCaption(tick.Text);
        }
        xTickLabels_[t]->SetVisible(used);
    }
    // The titles: the years under their figures, the salary above the vertical axis; the legend at the top.
    form_.Find("LabelAxisTitle(0)")
        ->Move(xa.X1, xa.Y1 + 45 + kTickLabelHeight, xa.X2 - xa.X1, kTickLabelHeight);
    axisTitles_[1]->Move(60, 60, 2400, kTickLabelHeight);
    for (int s = 0; s < kSeriesCount; ++s) {
        // Entries run from right to left in slots of 1500. Each takes 1400: the name's
        // right-aligned text stops at right - 350, 20 twips before its sample, which lies near the
        // label's middle height.
        const double right = width - 150 - s * 1500.0;
        const auto index = static_cast<std::size_t>(s);
        legendSamples_[index]->SetPoints(right - 330, 190, right, 190);
        legendNames_[index]->Move(right - 1400, 60, 1050, kTickLabelHeight);
    }
}

}  // namespace zanbarud
