#pragma once
// What the risk window's two charts share: rates shown in percent, an empty chart, and a text
// pinned to a point of the plot.
#include <QString>

#include <cstdint>

#include <qcustomplot.h>

namespace ventaro {

// A rate given as a fraction, in percent to two decimals, always both, so that every figure of the
// table and the charts reads alike ("8.63 %", "0.50 %", "0.00 %"); "n/a" for none.
QString PercentText(double rate);

// A count with its thousands grouped: "10,000".
QString CountText(int64_t count);

// The legend below the plot, so it never hides a bar or a text, in as many rows as the plot's
// width needs for its entries and notes; call it once they are all in.
void ShowLegendBelow(QCustomPlot& plot);

// Everything drawn removed, default tickers back, the right axis hidden, the legend taken out of
// the layout (an empty legend would squeeze the plot's column to its own width); replotted.
void ResetPlot(QCustomPlot& plot);

// Nothing drawn but the note in the middle, with no axes: what to do to get a chart.
void ShowPlotNote(QCustomPlot& plot, const QString& note);

// A text at (x, y) in plot coordinates, aligned to that point by `alignment`.
QCPItemText* AddPlotText(QCustomPlot& plot, double x, double y, const QString& text, Qt::Alignment alignment);

// A dashed vertical line at x across the whole axis rect, with a caption at its top, on a side with
// room for it; call it once the axis ranges and labels are set.
void AddMarkerLine(QCustomPlot& plot, double x, const QString& caption, const QColor& colour);

// No more ticks on the axis than leave room between their labels, as wide as `widestLabel`, in the
// plot as it is laid out.
void FitTickCount(QCustomPlot& plot, QCPAxis& axis, const QString& widestLabel);

}  // namespace ventaro
