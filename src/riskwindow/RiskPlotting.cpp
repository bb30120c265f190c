#include "RiskPlotting.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "BrokenLines.h"
#include "MetricTexts.h"
#include "numtext.h"

namespace ventaro {

QString PercentText(double rate) { return QString::fromStdString(RateText(rate)); }

QString CountText(int64_t count) { return QString::fromStdString(FormatPattern("#,##0", count)); }

namespace {

// As many entries to a row as the plot's width holds, and a note's lines no wider than it, so
// none is cut off at the plot's edge.
void FitLegendToWidth(QCustomPlot& plot)
{
    QCPLegend& legend = *plot.legend;
    const int width = plot.viewport().width() - legend.margins().left() - legend.margins().right();
    for (int i = 0; i < legend.elementCount(); ++i) {
        if (auto* note = qobject_cast<QCPTextElement*>(legend.elementAt(i)))
            note->setText(BrokenToWidth(note->text(), note->font(),
                                        width - note->margins().left() - note->margins().right()));
    }
    for (int columns = std::max(1, legend.elementCount()); columns >= 1; --columns) {
        legend.setWrap(columns);
        legend.setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        if (legend.minimumOuterSizeHint().width() <= plot.viewport().width()) break;
    }
}

}  // namespace

void ShowLegendBelow(QCustomPlot& plot)
{
    plot.plotLayout()->addElement(1, 0, plot.legend);
    plot.plotLayout()->setRowStretchFactor(1, 0.001);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.legend->setMargins(QMargins(4, 0, 4, 4));
    plot.legend->setVisible(true);
    FitLegendToWidth(plot);
}

void ResetPlot(QCustomPlot& plot)
{
    plot.clearPlottables();
    plot.clearItems();
    plot.legend->clearItems();
    plot.legend->clear();  // the notes added beside the items, too
    plot.legend->setVisible(false);
    // A legend already taken out has no layout, so a second reset skips this. simplify() drops the
    // row left empty.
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
    // A ratio of the axis rect, so the note stays centred whatever the axis ranges are.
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
    // Measured on the plot's default axes, bottom and left; a caller using the right axis must
    // reassign the position.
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
    text->setPadding(QMargins(4, 2, 4, 2));
    text->setColor(colour);
    text->setText(caption);
    // Set after the axis ranges: on the side with the pixels for it, else the side with more; a
    // caption too wide for either is drawn whole beyond the axis rect rather than cut. Measured on
    // the plot as its axes now lay it out.
    plot.replot();
    const QRect rect = plot.axisRect()->rect();
    const double at = plot.xAxis->coordToPixel(x);
    const double needed = QFontMetrics(text->font()).horizontalAdvance(caption) + 8;
    const double leftRoom = at - rect.left();
    const double rightRoom = rect.right() - at;
    const bool onLeft = rightRoom < needed && leftRoom > rightRoom;
    text->setPositionAlignment(Qt::AlignTop | (onLeft ? Qt::AlignRight : Qt::AlignLeft));
    text->setClipToAxisRect(std::max(leftRoom, rightRoom) >= needed);
}

void FitTickCount(QCustomPlot& plot, QCPAxis& axis, const QString& widestLabel)
{
    const int label = QFontMetrics(axis.tickLabelFont()).horizontalAdvance(widestLabel);
    const int room = axis.orientation() == Qt::Horizontal ? plot.axisRect()->width() : plot.axisRect()->height();
    // A tick's label and as much space again between two labels.
    axis.ticker()->setTickCount(std::clamp(room / std::max(1, 2 * label), 2, 5));
}

}  // namespace ventaro
