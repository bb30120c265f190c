#include "DistributionPlot.h"

#include <algorithm>
#include <cmath>

#include "RiskPlotting.h"

namespace ventaro {
namespace {

const QColor kBarColour(74, 127, 181);
const QColor kNoRateColour(150, 150, 150);
const QColor kFailedColour(200, 70, 60);
const QColor kCurveColour(40, 40, 40);
const QColor kHurdleColour(30, 140, 60);

QCPBars* AddBars(QCustomPlot& plot, const QColor& colour, double width)
{
    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setWidth(width);
    bars->setPen(QPen(colour.darker(130)));
    bars->setBrush(colour);
    return bars;
}

// A bar apart from the histogram, labelled below the axis' end and with its count above it.
void AddCountBar(QCustomPlot& plot, double x, double width, int64_t count, const QString& label,
                 const QColor& colour)
{
    AddBars(plot, colour, width)->addData(x, static_cast<double>(count));
    AddPlotText(plot, x, static_cast<double>(count), QString("%1\n%2").arg(label).arg(count),
                Qt::AlignHCenter | Qt::AlignBottom);
}

}  // namespace

void ShowDistribution(QCustomPlot& plot, const RateStatistics& statistics, int64_t failed, double hurdle,
                      RateKind kind)
{
    ResetPlot(plot);
    const Histogram& histogram = statistics.histogram;
    const double low = histogram.low * 100;
    // Equal rates make one bin with no width of its own; it is drawn half a point wide.
    const double width = histogram.width > 0 ? histogram.width * 100 : 0.5;
    const double hurdlePercent = hurdle * 100;
    QCPBars* bars = AddBars(plot, kBarColour, width);
    bars->setName("Draws");
    auto* curve = plot.addGraph(plot.xAxis, plot.yAxis2);
    curve->setName("Cumulative share");
    curve->setPen(QPen(kCurveColour, 2));
    int64_t tallest = 0;
    const auto bins = static_cast<int>(histogram.counts.size());
    if (bins > 0) curve->addData(low, 0);
    for (int bin = 0; bin < bins; ++bin) {
        bars->addData(low + (bin + 0.5) * width, static_cast<double>(histogram.counts[bin]));
        curve->addData(low + (bin + 1) * width, histogram.cumulative[bin] * 100);
        tallest = std::max(tallest, histogram.counts[bin]);
    }
    double left = bins > 0 ? low : hurdlePercent - 5;
    double right = bins > 0 ? low + bins * width : hurdlePercent + 5;
    if (std::isfinite(hurdlePercent)) {
        left = std::min(left, hurdlePercent);
        right = std::max(right, hurdlePercent);
    }
    const double gap = std::max(width, (right - left) / 20);
    double next = right + 1.5 * gap;
    if (statistics.noRate > 0) {
        AddCountBar(plot, next, gap, statistics.noRate, "n/a", kNoRateColour);
        tallest = std::max(tallest, statistics.noRate);
        right = next;
        next += 1.5 * gap;
    }
    if (failed > 0) {
        AddCountBar(plot, next, gap, failed, "failed", kFailedColour);
        tallest = std::max(tallest, failed);
        right = next;
    }
    plot.xAxis->setRange(left - gap, right + gap);
    plot.yAxis->setRange(0, std::max<double>(1, static_cast<double>(tallest)) * 1.15);
    plot.yAxis2->setVisible(true);
    plot.yAxis2->setRange(0, 100);
    plot.yAxis->setLabel("Draws");
    plot.yAxis2->setLabel("Draws at or below (%)");
    plot.xAxis->setLabel(kind == RateKind::Project ? "Project rate of return (%)"
                                                   : "Rate of return after exploration (%)");
    AddMarkerLine(plot, hurdlePercent, "Hurdle " + PercentText(hurdle), kHurdleColour);
    plot.legend->setVisible(true);
    plot.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    plot.setAccessibleDescription(DistributionDescription(statistics, failed, hurdle));
    plot.replot();
}

QString DistributionDescription(const RateStatistics& statistics, int64_t failed, double hurdle)
{
    return QString(
               "%1 draws: P10 %2, P50 %3, P90 %4, mean %5; %6 of the draws reach the hurdle of %7; "
               "%8 without a rate, %9 failed.")
        .arg(statistics.draws)
        .arg(PercentText(statistics.p10), PercentText(statistics.p50), PercentText(statistics.p90),
             PercentText(statistics.mean), PercentText(statistics.hurdleProbability), PercentText(hurdle))
        .arg(statistics.noRate)
        .arg(failed);
}

}  // namespace ventaro
