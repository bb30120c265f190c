#pragma once
// A page that another window adds names its chart, so that "Save chart image…" and "Copy results"
// take the chart of the page in front, as they do on the Project and Exploration pages.
class QCustomPlot;
class QWidget;

namespace ventaro {

void MarkPageChart(QCustomPlot& chart);
// The chart marked in `page`, or null.
QCustomPlot* PageChartIn(const QWidget& page);

}  // namespace ventaro
