/*
 * Draws a steam field schedule on one QCustomPlot: three lines against the left axis and yearly
 * bars against the right one. The constructor sets up what does not depend on data, so show only
 * replaces the points, fits the ranges and replots, while clear empties the points and leaves
 * pens, names and legend in place. Both also rewrite the accessible description, which puts the
 * plot's state into words.
 */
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
    plot_->xAxis->setLabel("Commercial year");
    plot_->yAxis->setLabel("MW");
    plot_->yAxis2->setLabel("Wells drilled");
    plot_->yAxis2->setVisible(true);
    QSharedPointer<QCPAxisTickerFixed> wholeWells(new QCPAxisTickerFixed);
    wholeWells->setTickStep(1);
    wholeWells->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot_->yAxis2->setTicker(wholeWells);
    plot_->legend->setVisible(true);
    plot_->legend->setFont(QFont(font().family(), 7));
    plot_->legend->setBrush(QColor(255, 255, 255, 200));
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
    setAccessibleName(tr("Steam field chart"));
}

void SteamFieldChart::show(const SteamFieldSchedule& schedule, long double demandMW)
{
    QVector<double> years;
    QVector<double> demand;
    QVector<double> with;
    QVector<double> without;
    QVector<double> wells;
    double top = StoreDouble(demandMW);
    // Starting at 1 keeps the right axis from collapsing to an empty range when no year drills a
    // well.
    double mostWells = 1;
    for (const SteamFieldYear& year : schedule.years) {
        years << year.year;
        demand << StoreDouble(demandMW);
        with << StoreDouble(year.deliverabilityMW);
        without << StoreDouble(year.withoutMakeUpMW);
        wells << StoreDouble(year.wellsDrilled);
        top = std::max(top, with.back());
        mostWells = std::max(mostWells, wells.back());
    }
    // The last argument promises QCustomPlot that the years are already ascending, so it does not
    // sort them; the schedule must keep that order.
    plot_->graph(kDemand)->setData(years, demand, true);
    plot_->graph(kWith)->setData(years, with, true);
    plot_->graph(kWithout)->setData(years, without, true);
    wells_->setData(years, wells, true);
    // Fits years numbered from 1: 30 of them give 0.5 to 30.5, half a year of room beside the
    // first and last bars.
    plot_->xAxis->setRange(0.5, years.size() + 0.5);
    plot_->yAxis->setRange(0, top * 1.1);
    // The bars stay in the lower part, under the lines they explain.
    plot_->yAxis2->setRange(0, mostWells * 3);
    plot_->replot();
    setAccessibleDescription(tr("Demand %1 MW; deliverability from %2 to %3 MW over %4 years; %5 wells drilled")
                                 .arg(StoreDouble(demandMW))
                                 .arg(with.isEmpty() ? 0 : with.front())
                                 .arg(with.isEmpty() ? 0 : with.back())
                                 .arg(years.size())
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
