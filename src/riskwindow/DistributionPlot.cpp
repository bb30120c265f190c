/*
 * Draws one outcome's statistics as bars and a cumulative curve, and puts the same figures into a
 * sentence for screen readers. Histogram edges, percentiles and the threshold line are multiplied
 * by one scale, so all of them share the x axis. Bars count draws on the left axis, while the
 * curve and its percentile marks use the right one, in percent. Count bars push the right end
 * outwards as they are added, so the axis ranges are set after them, and the marker line, which
 * reads the range, after that. Each call starts by resetting the plot, so it can be repeated on
 * the same widget.
 */
#include "DistributionPlot.h"

#include <algorithm>
#include <cmath>

#include "RiskPlotting.h"
#include "ShownOutcome.h"

namespace ventaro {
namespace {

const QColor kBarColour(74, 127, 181);
const QColor kNoRateColour(150, 150, 150);
const QColor kFailedColour(200, 70, 60);
const QColor kCurveColour(40, 40, 40);
const QColor kHurdleColour(30, 140, 60);
const QColor kPercentileColour(70, 70, 70);

// The height of the plot's axis rect at the chart's smallest size, or less: the band kept free at
// the top for the hurdle's caption is measured against it, so it is never too thin.
constexpr double kSmallestRectHeight = 200;

// The plot of the two axes owns the new bars and deletes them when its plottables are cleared. The
// width is in x-axis units, not pixels.
QCPBars* AddBars(QCustomPlot& plot, const QString& name, const QColor& colour, double width)
{
    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setName(name);
    bars->setWidth(width);
    bars->setPen(QPen(colour.darker(130)));
    bars->setBrush(colour);
    return bars;
}

// Figure ticks up to the histogram's end only; past it the bars of draws without a figure and of
// failed draws are labelled by what they count, so they never read as figures.
class RatesThenLabelsTicker : public QCPAxisTicker {
public:
    explicit RatesThenLabelsTicker(double ratesEnd) : ratesEnd_(ratesEnd) {}
    void addLabel(double x, const QString& label) { labels_.append({x, label}); }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override
    {
        QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        // Backwards, so a removal does not shift the entries still to be visited. A tick and its
        // label share an index and must go together.
        for (int i = static_cast<int>(ticks.size()) - 1; i >= 0; --i) {
            if (ticks[i] <= ratesEnd_) continue;
            ticks.remove(i);
            if (tickLabels) tickLabels->remove(i);
        }
        if (subTicks)
            subTicks->erase(std::remove_if(subTicks->begin(), subTicks->end(),
                                           [this](double x) { return x > ratesEnd_; }),
                            subTicks->end());
        // Appended after the filtering, which would otherwise remove them, since they lie past
        // ratesEnd_. Adding labels from left to right keeps the ticks ascending.
        for (const auto& [x, label] : labels_) {
            ticks.append(x);
            if (tickLabels) tickLabels->append(label);
        }
    }

private:
    double ratesEnd_;
    QVector<QPair<double, QString>> labels_;
};

// A bar apart from the histogram with its count above it.
void AddCountBar(QCustomPlot& plot, RatesThenLabelsTicker& ticker, double x, double width, int64_t count,
                 const QString& name, const QString& label, const QColor& colour)
{
    AddBars(plot, name, colour, width)->addData(x, static_cast<double>(count));
    AddPlotText(plot, x, static_cast<double>(count), CountText(count), Qt::AlignHCenter | Qt::AlignBottom);
    ticker.addLabel(x, label);
}

// The cumulative curve's height at x, between its points.
double CurveAt(const QCPGraph& curve, double x)
{
    // Points are sorted by key. With points (0, 0), (2, 40) and (4, 100), x = 3 gives 40 + 60 * 1
    // / 2 = 70. Left of the first point its value holds, right of the last the last one's, and an
    // empty curve gives 0. The divisor is never zero: the point before has a key below x, the one
    // found a key of at least x.
    const QCPGraphDataContainer& data = *curve.data();
    double height = 0;
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        if (point->key >= x) {
            if (point == data.constBegin()) return point->value;
            const auto before = point - 1;
            return before->value + (point->value - before->value) * (x - before->key) / (point->key - before->key);
        }
        height = point->value;
    }
    return height;
}

// A dotted line up to the curve at x, and the percentile's name left of the curve's point and
// above it, where the rising curve never runs.
void AddPercentileMark(QCustomPlot& plot, const QCPGraph& curve, double x, const QString& name)
{
    if (!std::isfinite(x)) return;
    const double height = CurveAt(curve, x);
    auto* line = new QCPItemLine(&plot);
    // Items start out on the left axis, which counts draws; the height is a percentage, so both
    // ends move to the right axis.
    for (QCPItemPosition* end : {line->start, line->end}) end->setAxes(plot.xAxis, plot.yAxis2);
    line->start->setCoords(x, 0);
    line->end->setCoords(x, height);
    line->setPen(QPen(kPercentileColour, 1.5, Qt::DotLine));
    QCPItemText* text = AddPlotText(plot, x, height, name, Qt::AlignRight | Qt::AlignBottom);
    // AddPlotText placed the text by the left axis, so it is moved to the right one as well.
    text->position->setAxes(plot.xAxis, plot.yAxis2);
    text->position->setCoords(x, height);
    text->setColor(kPercentileColour);
    text->setBrush(QColor(255, 255, 255, 210));
    text->setClipToAxisRect(true);
}

}  // namespace

void ShowDistribution(QCustomPlot& plot, const RateStatistics& statistics, int64_t failed,
                      const ShownOutcome& shown)
{
    ResetPlot(plot);
    const Histogram& histogram = statistics.histogram;
    const double low = histogram.low * shown.scale;
    // Equal figures make one bin with no width of its own.
    const double width = histogram.width > 0 ? histogram.width * shown.scale : shown.singleBinWidth;
    const double line = shown.line * shown.scale;
    // Only used when there are no bins, to have something to put the empty range around.
    const double centre = std::isfinite(line) ? line : 0;
    QCPBars* bars = AddBars(plot, "Draws with " + shown.having, kBarColour, width);
    auto* curve = plot.addGraph(plot.xAxis, plot.yAxis2);
    curve->setName("Cumulative share");
    curve->setPen(QPen(kCurveColour, 2));
    int64_t tallest = 0;
    const auto bins = static_cast<int>(histogram.counts.size());
    // The curve starts at zero on the first bin's left edge and then gets one point at each bin's
    // right edge, where all of that bin's draws are counted.
    if (bins > 0) curve->addData(low, 0);
    for (int bin = 0; bin < bins; ++bin) {
        // With low 4 and width 2, bin 0 has its bar centred at 5 and its curve point at 6.
        bars->addData(low + (bin + 0.5) * width, static_cast<double>(histogram.counts[bin]));
        curve->addData(low + (bin + 1) * width, histogram.cumulative[bin] * 100);
        tallest = std::max(tallest, histogram.counts[bin]);
    }
    double left = bins > 0 ? low : centre - 10 * shown.singleBinWidth;
    double right = bins > 0 ? low + bins * width : centre + 10 * shown.singleBinWidth;
    // The threshold may lie outside the drawn figures; the range grows to keep it in view.
    if (std::isfinite(line)) {
        left = std::min(left, line);
        right = std::max(right, line);
    }
    // At least one bin, or a twelfth of the span when bins are narrow. From 0 to 24 with bins of 1
    // the gap is 2: the first count bar is centred at 28, a second at 31, and the axis runs from
    // -2 to 33.
    const double gap = std::max(width, (right - left) / 12);
    // Made before right moves on to the count bars, so the figure ticks end with the histogram or
    // the threshold line, whichever is further right.
    auto ticker = QSharedPointer<RatesThenLabelsTicker>::create(right);
    double next = right + 2 * gap;
    if (statistics.noRate > 0) {
        AddCountBar(plot, *ticker, next, gap, statistics.noRate, "Draws without " + shown.having, "n/a",
                    kNoRateColour);
        tallest = std::max(tallest, statistics.noRate);
        right = next;
        next += 1.5 * gap;
    }
    // Without a bar for draws lacking a figure, next is unchanged and this bar takes the first
    // place.
    if (failed > 0) {
        AddCountBar(plot, *ticker, next, gap, failed, "Failed draws", "failed", kFailedColour);
        tallest = std::max(tallest, failed);
        right = next;
    }
    plot.xAxis->setTicker(ticker);
    plot.xAxis->setRange(left - gap, right + gap);
    // Neither the bars, their counts nor the curve reach into the band of the line's caption.
    const double band = (QFontMetrics(plot.font()).height() + 10) / kSmallestRectHeight;
    // With a font height of 16 the band is 26 / 200 = 0.13, so a full curve ends at 87 % of the
    // height. The 1.08 leaves room for the count above the tallest bar, and the minimum of 1 keeps
    // the range from being empty when nothing was counted.
    plot.yAxis->setRange(0, std::max<double>(1, static_cast<double>(tallest)) * 1.08 / (1 - band));
    plot.yAxis2->setVisible(true);
    plot.yAxis2->setRange(0, 100 / (1 - band));
    auto shares = QSharedPointer<QCPAxisTickerFixed>::create();
    shares->setTickStep(20);
    plot.yAxis2->setTicker(shares);
    plot.yAxis->setLabel("Draws");
    plot.yAxis2->setLabel("Draws at or below (%)");
    plot.xAxis->setLabel(shown.axisLabel);
    if (std::isfinite(line)) AddMarkerLine(plot, line, shown.lineCaption, kHurdleColour);
    AddPercentileMark(plot, *curve, statistics.p10 * shown.scale, "P10");
    AddPercentileMark(plot, *curve, statistics.p50 * shown.scale, "P50");
    AddPercentileMark(plot, *curve, statistics.p90 * shown.scale, "P90");
    ShowLegendBelow(plot);
    // After ResetPlot, which clears the description.
    plot.setAccessibleDescription(DistributionDescription(statistics, failed, shown));
    plot.replot();
}

QString DistributionDescription(const RateStatistics& statistics, int64_t failed, const ShownOutcome& shown)
{
    // Without threshold words the whole clause is dropped, its semicolon included.
    const QString threshold =
        shown.thresholdWords.isEmpty()
            ? QString()
            : QString("%1 of the draws %2; ").arg(PercentText(statistics.hurdleProbability), shown.thresholdWords);
    // Each arg call fills the lowest markers left: the draws take %1, the six texts %2 to %7 in
    // one pass, the last three calls %8 to %10. Reordering the calls would put values in the wrong
    // places.
    return QString("%1 draws of the %2: P10 %3, P50 %4, P90 %5, mean %6; %7%8 without %9, %10 failed.")
        .arg(statistics.draws)
        .arg(shown.axisLabel, OutcomeText(shown, statistics.p10), OutcomeText(shown, statistics.p50),
             OutcomeText(shown, statistics.p90), OutcomeText(shown, statistics.mean), threshold)
        .arg(statistics.noRate)
        .arg(shown.having)
        .arg(failed);
}

}  // namespace ventaro
