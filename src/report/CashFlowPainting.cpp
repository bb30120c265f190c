/*
 * Builds a temporary plot for one figure, fills it and draws it into a rectangle of the caller's
 * painter.
 */
#include "CashFlowPainting.h"

#include <qcustomplot.h>

#include "StoredYears.h"

namespace ventaro {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The plot owns the bars from construction on, so nothing here deletes them.
QCPBars* Bars(QCustomPlot& plot, const QBrush& brush, const QColor& outline)
{
    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setWidth(0.8);
    bars->setBrush(brush);
    bars->setPen(QPen(outline, 0.5));
    return bars;
}

}  // namespace

void PaintCashFlowChart(QCPPainter& painter, const QRectF& area, const CashFlowFigure& figure)
{
    QCustomPlot plot;
    plot.setAutoAddPlottableToLegend(false);
    QFont font("Liberation Sans", 7);
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
    }
    plot.xAxis->setLabel(QObject::tr("Year"));
    plot.yAxis->setLabel(QObject::tr("M USD"));
    // The new top row pushes the axes down to row 1, which is why the foot goes into row 2.
    plot.plotLayout()->insertRow(0);
    QFont bold = font;
    bold.setBold(true);
    plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, figure.title, bold));
    plot.plotLayout()->addElement(2, 0, new QCPTextElement(&plot, figure.foot, font));
    // The captions take their text's height; the plot takes the rest.
    plot.plotLayout()->setRowStretchFactor(0, 0.001);
    plot.plotLayout()->setRowStretchFactor(2, 0.001);

    QCPBars* above = Bars(plot, kBlue, kBlue);
    QBrush hatched(kRed, Qt::BDiagPattern);
    QCPBars* below = Bars(plot, hatched, kRed);
    // Without a flow the axes and captions are still drawn. The sign test uses the calculated
    // value, while the bar's height is the stored double; zero counts as above.
    if (figure.flow)
        ForEachStoredYear(*figure.flow, figure.years, [&](int32_t year, long double value, double stored) {
            (value < 0 ? below : above)->addData(year, stored);
        });
    plot.yAxis->setRange(figure.ranges.leftMin, figure.ranges.leftMax);
    plot.xAxis->setRange(0, figure.ranges.bottomMax);

    // The plot draws from the origin, so the painter is moved to the area's corner and restored
    // afterwards.
    painter.save();
    painter.translate(area.topLeft());
    plot.toPainter(&painter, static_cast<int>(area.width()), static_cast<int>(area.height()));
    painter.restore();
}

}  // namespace ventaro
