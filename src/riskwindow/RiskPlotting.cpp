#include "RiskPlotting.h"

#include <cmath>

#include "MetricTexts.h"
#include "numtext.h"

namespace ventaro {

QString PercentText(double rate) { return QString::fromStdString(RateText(rate)); }

QString CountText(int64_t count) { return QString::fromStdString(FormatPattern("#,##0", count)); }

void ShowLegendBelow(QCustomPlot& plot)
{
    plot.plotLayout()->addElement(1, 0, plot.legend);
    plot.plotLayout()->setRowStretchFactor(1, 0.001);
    plot.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.legend->setMargins(QMargins(4, 0, 4, 4));
    plot.legend->setVisible(true);
}

void ResetPlot(QCustomPlot& plot)
{
    plot.clearPlottables();
    plot.clearItems();
    plot.legend->clearItems();
    plot.legend->clear();  // the notes added beside the items, too
    plot.legend->setVisible(false);
    if (QCPLayout* layout = plot.legend->layout()) {
        layout->take(plot.legend);
        plot.plotLayout()->simplify();
    }
    plot.xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    plot.yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    plot.xAxis->setLabel(QString());
    plot.yAxis->setLabel(QString());
    plot.xAxis->setVisible(true);
    plot.yAxis->setVisible(true);
    plot.yAxis2->setVisible(false);
    plot.setAccessibleDescription(QString());
    plot.replot();
}

void ShowPlotNote(QCustomPlot& plot, const QString& note)
{
    ResetPlot(plot);
    plot.xAxis->setVisible(false);
    plot.yAxis->setVisible(false);
    auto* text = new QCPItemText(&plot);
    text->position->setType(QCPItemPosition::ptAxisRectRatio);
    text->position->setCoords(0.5, 0.5);
    text->setText(note);
    text->setColor(plot.palette().color(QPalette::PlaceholderText));
    plot.setAccessibleDescription(note);
    plot.replot();
}

QCPItemText* AddPlotText(QCustomPlot& plot, double x, double y, const QString& text, Qt::Alignment alignment)
{
    auto* item = new QCPItemText(&plot);
    item->position->setCoords(x, y);
    item->setPositionAlignment(alignment);
    item->setText(text);
    item->setPadding(QMargins(4, 1, 4, 1));
    item->setClipToAxisRect(false);
    return item;
}

void AddMarkerLine(QCustomPlot& plot, double x, const QString& caption, const QColor& colour)
{
    auto* line = new QCPItemStraightLine(&plot);
    line->point1->setCoords(x, 0);
    line->point2->setCoords(x, 1);
    line->setPen(QPen(colour, 1.5, Qt::DashLine));
    auto* text = new QCPItemText(&plot);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    text->position->setCoords(x, 0);
    // Set after the axis ranges: a line in the right half has its caption on its left.
    const QCPRange range = plot.xAxis->range();
    text->setPositionAlignment(Qt::AlignTop | (x > range.center() ? Qt::AlignRight : Qt::AlignLeft));
    text->setPadding(QMargins(4, 2, 4, 2));
    text->setColor(colour);
    text->setText(caption);
}

}  // namespace ventaro
