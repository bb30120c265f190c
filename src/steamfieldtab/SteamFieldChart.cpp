#include "SteamFieldChart.h"

#include <QVBoxLayout>

#include <qcustomplot.h>

#include "numtext.h"
#include "pages/PageChart.h"

namespace ventaro {
namespace {

// Indices into the plot's graphs, so their order must be that of the constructor's graphs array,
// whose entries are added one by one.
enum Graph { kDemand, kWith, kWithout };

// Bars the chart draws at most: beyond, each bar stands for a span of years.
constexpr int kMostBars = 400;

}  // namespace

SteamFieldChart::SteamFieldChart(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this))
{
    plot_->setObjectName("SteamFieldPlot");
    MarkPageChart(*plot_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    const struct {
        const char* name;
        QPen pen;
    } graphs[] = {{"Demand", QPen(Qt::black, 1, Qt::DashLine)},
                  {"Deliverability with make-up", QPen(QColor(0, 100, 200), 2)},
                  {"Without make-up", QPen(QColor(200, 80, 0), 1)}};
    for (const auto& graph : graphs) {
        plot_->addGraph();
        plot_->graph()->setName(graph.name);
        plot_->graph()->setPen(graph.pen);
    }
    wells_ = new QCPBars(plot_->xAxis, plot_->yAxis2);
    wells_->setName("Wells drilled");
    wells_->setBrush(QColor(120, 170, 90, 160));
    wells_->setPen(Qt::NoPen);
    // The bottom axis counts as the other pages do, from the start of construction; the top one
    // from the start of operation, as the schedule runs.
    plot_->xAxis->setLabel("Project year");
    plot_->xAxis2->setLabel("Commercial year");
    plot_->xAxis2->setVisible(true);
    plot_->yAxis->setLabel("MW");
    plot_->yAxis2->setLabel("Wells drilled");
    plot_->yAxis2->setVisible(true);
    QSharedPointer<QCPAxisTickerFixed> wholeWells(new QCPAxisTickerFixed);
    wholeWells->setTickStep(1);
    wholeWells->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot_->yAxis2->setTicker(wholeWells);
    // Under the axes, in a row of its own: over the axis rect it would cover the curves or the bars.
    plot_->legend->setVisible(true);
    plot_->legend->setFont(QFont(font().family(), 7));
    // Two entries a row; setting the order lays out the entries made so far.
    plot_->legend->setWrap(2);
    plot_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot_->axisRect()->insetLayout()->take(plot_->legend);
    plot_->plotLayout()->addElement(1, 0, plot_->legend);
    plot_->plotLayout()->setRowStretchFactor(1, 0.001);
    setAccessibleName(tr("Steam field chart"));
}

void SteamFieldChart::show(const SteamFieldSchedule& schedule, long double demandMW)
{
    QVector<double> years;
    QVector<double> with;
    QVector<double> without;
    const auto count = static_cast<int>(schedule.years.size());
    years.reserve(count);
    with.reserve(count);
    without.reserve(count);
    double top = StoreDouble(demandMW);
    for (const SteamFieldYear& year : schedule.years) {
        years << year.projectYear;
        with << StoreDouble(year.deliverabilityMW);
        without << StoreDouble(year.withoutMakeUpMW);
        top = std::max(top, with.back());
    }
    // More years than the axis has pixels: the wells of each span of years make one bar, so a long
    // project draws a few hundred bars rather than thousands no one could tell apart.
    const int span = std::max(1, (count + kMostBars - 1) / kMostBars);
    QVector<double> spans;
    QVector<double> wells;
    double mostWells = 1;
    for (int start = 0; start < count; start += span) {
        long double sum = 0;
        const int end = std::min(count, start + span);
        for (int i = start; i < end; ++i) sum += schedule.years[static_cast<std::size_t>(i)].wellsDrilled;
        if (sum == 0) continue;
        spans << (years[start] + years[end - 1]) / 2;
        wells << StoreDouble(sum);
        mostWells = std::max(mostWells, wells.back());
    }
    wells_->setWidth(span * 0.8);
    // Smoothing thousands of segments costs the window more than it shows: plain lines then.
    plot_->setNotAntialiasedElements(span > 1 ? QCP::aePlottables : QCP::aeNone);
    plot_->yAxis2->setLabel(span == 1 ? tr("Wells drilled") : tr("Wells drilled per %1 years").arg(span));
    const int first = schedule.constructionYears;
    const double ends[] = {first + 0.5, first + count + 0.5};
    plot_->graph(kDemand)->setData({ends[0], ends[1]}, {StoreDouble(demandMW), StoreDouble(demandMW)}, true);
    plot_->graph(kWith)->setData(years, with, true);
    plot_->graph(kWithout)->setData(years, without, true);
    wells_->setData(spans, wells, true);
    plot_->xAxis->setRange(ends[0], ends[1]);
    plot_->xAxis2->setRange(0.5, count + 0.5);
    plot_->yAxis->setRange(0, top * 1.1);
    // The bars stay in the lower part, under the lines they explain.
    plot_->yAxis2->setRange(0, mostWells * 3);
    plot_->replot();
    setAccessibleDescription(tr("Demand %1 MW; deliverability from %2 MW in project year %3 (commercial year 1) "
                                "to %4 MW in project year %5; %6 wells drilled")
                                 .arg(StoreDouble(demandMW))
                                 .arg(with.isEmpty() ? 0 : with.front())
                                 .arg(first + 1)
                                 .arg(with.isEmpty() ? 0 : with.back())
                                 .arg(first + count)
                                 .arg(StoreDouble(schedule.wellsDrilled)));
}

void SteamFieldChart::clear()
{
    for (int i = 0; i < plot_->graphCount(); ++i) plot_->graph(i)->data()->clear();
    wells_->data()->clear();
    plot_->replot();
    setAccessibleDescription(tr("No schedule"));
}

}  // namespace ventaro
