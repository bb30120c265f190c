#pragma once
// What the risk window's two charts share: rates shown in percent, an empty chart, and a text
// pinned to a point of the plot.
#include <QString>

#include <qcustomplot.h>

namespace ventaro {

// A rate given as a fraction, in percent as the main window shows rates ("8.63 %"); "n/a" for none.
QString PercentText(double rate);

// Everything drawn removed, default tickers back, the right axis hidden; replotted.
void ResetPlot(QCustomPlot& plot);

// A text at (x, y) in plot coordinates, aligned to that point by `alignment`.
QCPItemText* AddPlotText(QCustomPlot& plot, double x, double y, const QString& text, Qt::Alignment alignment);

// A dashed vertical line at x across the whole axis rect, with a caption at its top.
void AddMarkerLine(QCustomPlot& plot, double x, const QString& caption, const QColor& colour);

}  // namespace ventaro
