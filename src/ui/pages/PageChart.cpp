/*
 * Marks a page's chart with a dynamic property and finds it again by searching the page's
 * descendants.
 */
#include "pages/PageChart.h"

#include <QVariant>
#include <QWidget>

#include <qcustomplot.h>

namespace ventaro {
namespace {

constexpr const char* kMark = "ventaroPageChart";

}  // namespace

void MarkPageChart(QCustomPlot& chart) { chart.setProperty(kMark, true); }

QCustomPlot* PageChartIn(const QWidget& page)
{
    // An unmarked chart yields an invalid QVariant, which toBool reads as false.
    for (QCustomPlot* chart : page.findChildren<QCustomPlot*>())
        if (chart->property(kMark).toBool()) return chart;
    return nullptr;
}

}  // namespace ventaro
