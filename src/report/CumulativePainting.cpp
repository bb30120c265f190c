/*
 * Draws the two cumulative flows with QCustomPlot on a plot that exists only for the call, then
 * has it paint itself into the given area of the caller's painter. Curves come first, then the
 * zero line and the payback marks, then the axis ranges, which depend on the curves, and last the
 * legend. The plot owns the graphs and items made with it and deletes them when the function ends.
 */
#include "CumulativePainting.h"

#include <qcustomplot.h>

#include <cmath>

#include "MetricTexts.h"

namespace ventaro {
namespace {

// Each colour ties together what belongs to one flow: its curve, its payback line and that line's
// caption.
const QColor kProjectColour(0, 0, 255);
const QColor kExplorationColour(204, 102, 0);

// Points are one year apart: with firstYearAt = 1, totals[0] lies at 1 and totals[4] at 5. An
// empty flow still gets its legend entry, but no curve.
void AddFlow(QCustomPlot& plot, const std::vector<double>& totals, double firstYearAt, const QPen& pen,
             const QString& name)
{
    QCPGraph* graph = plot.addGraph();
    graph->setPen(pen);
    graph->setName(name);
    for (std::size_t i = 0; i < totals.size(); ++i) graph->addData(firstYearAt + static_cast<double>(i), totals[i]);
}

// `row` is the caption's height as a fraction of the plot area, measured from its top. NaN means
// there is no payback, and then neither line nor caption is drawn.
void MarkPayback(QCustomPlot& plot, double payback, const QColor& colour, const QFont& font, double row)
{
    if (std::isnan(payback)) return;
    auto* mark = new QCPItemStraightLine(&plot);
    // Two points with the same x make the line vertical; a straight line item runs on past both,
    // so the heights 0 and 1 do not limit it.
    mark->point1->setCoords(payback, 0);
    mark->point2->setCoords(payback, 1);
    mark->setPen(QPen(colour, 0.8, Qt::DashLine));
    auto* caption = new QCPItemText(&plot);
    caption->position->setTypeX(QCPItemPosition::ptPlotCoords);
    // Only x follows the data. With y as a share of the plot area, the caption stays near the top
    // whatever the money axis shows.
    caption->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    caption->position->setCoords(payback, row);
    caption->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setPadding(QMargins(2, 1, 2, 1));
    caption->setFont(font);
    caption->setColor(colour);
    caption->setText(QObject::tr("Payback %1 years").arg(QString::fromStdString(YearsText(payback))));
}

}  // namespace

void PaintCumulativeChart(QCPPainter& painter, const QRectF& area, const CumulativeFigure& figure)
{
    // QCustomPlot is a widget, so a QApplication must exist even though nothing is shown on
    // screen.
    QCustomPlot plot;
    const QFont font("Liberation Sans", 7);
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
    }
    plot.xAxis->setLabel(QObject::tr("Year, from the start of construction"));
    plot.yAxis->setLabel(QObject::tr("M USD"));
    // Dashes as well as colours, so that a print in black and white keeps the flows apart.
    AddFlow(plot, figure.project, figure.firstYearAt, QPen(kProjectColour, 1.2), QObject::tr("Without new exploration"));
    AddFlow(plot, figure.exploration, figure.firstYearAt, QPen(kExplorationColour, 1.2, Qt::DashLine),
            QObject::tr("With one exploration"));
    auto* zero = new QCPItemStraightLine(&plot);
    zero->point1->setCoords(0, 0);
    zero->point2->setCoords(1, 0);
    zero->setPen(QPen(QColor(96, 96, 96), 0.6));
    MarkPayback(plot, figure.projectPayback, kProjectColour, font, 0.02);
    // The second caption sits a tenth of the plot's height below the first, so that paybacks close
    // together do not print over each other.
    MarkPayback(plot, figure.explorationPayback, kExplorationColour, font, 0.12);
    // Only the curves count here: marks and the zero line are items, which rescaling ignores. The
    // x range is set afterwards because rescaling would overwrite it. Data from year 1 to 30 gives
    // an axis from 0 to 31.
    plot.rescaleAxes();
    plot.xAxis->setRange(0, plot.xAxis->range().upper + 1);
    // The legend in a row of its own under the plot: inside it would cover a curve.
    plot.legend->setVisible(true);
    plot.legend->setFont(font);
    plot.legend->setFillOrder(QCPLegend::foColumnsFirst);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.plotLayout()->addElement(1, 0, plot.legend);
    // The tiny stretch factor keeps the legend's row at the height it needs and leaves the rest to
    // the plot.
    plot.plotLayout()->setRowStretchFactor(1, 0.001);

    painter.save();
    // toPainter draws from the origin, so the origin is moved to the area's corner, and save and
    // restore keep that shift from the caller.
    painter.translate(area.topLeft());
    plot.toPainter(&painter, static_cast<int>(area.width()), static_cast<int>(area.height()));
    painter.restore();
}

}  // namespace ventaro
