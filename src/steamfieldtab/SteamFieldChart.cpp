#include "SteamFieldChart.h"

#include <QVBoxLayout>

#include <qcustomplot.h>

#include "numtext.h"
#include "pages/PageChart.h"

namespace ventaro {
namespace {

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
    plot_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot_->legend->setWrap(2);
    plot_->axisRect()->insetLayout()->take(plot_->legend);
    plot_->plotLayout()->addElement(1, 0, plot_->legend);
    plot_->plotLayout()->setRowStretchFactor(1, 0.001);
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
    double mostWells = 1;
    for (const SteamFieldYear& year : schedule.years) {
        years << year.projectYear;
        demand << StoreDouble(demandMW);
        with << StoreDouble(year.deliverabilityMW);
        without << StoreDouble(year.withoutMakeUpMW);
        wells << StoreDouble(year.wellsDrilled);
        top = std::max(top, with.back());
        mostWells = std::max(mostWells, wells.back());
    }
    plot_->graph(kDemand)->setData(years, demand, true);
    plot_->graph(kWith)->setData(years, with, true);
    plot_->graph(kWithout)->setData(years, without, true);
    wells_->setData(years, wells, true);
    const int first = schedule.constructionYears;
    plot_->xAxis->setRange(first + 0.5, first + years.size() + 0.5);
    plot_->xAxis2->setRange(0.5, years.size() + 0.5);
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
                                 .arg(first + years.size())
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
