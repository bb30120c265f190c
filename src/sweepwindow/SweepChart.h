#pragma once
// A sweep's cells drawn on a QCustomPlot: one input as a line of the metric against it, two as a
// colour map with its labelled scale; the project's own point marked, the threshold (the hurdle
// rate, or zero for a net present value) drawn as a line or as the contour on the map, and n/a or
// failed cells in a neutral grey that the legend counts.
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

#include "SweepCell.h"
#include "SweepGrid.h"

class QCustomPlot;
class QPoint;

namespace ventaro {

struct SweepPicture {
    const SweepPlan* plan = nullptr;
    const std::vector<SweepCell>* cells = nullptr;
    SweepMetric metric = SweepMetric::ProjectIRR;
    std::vector<double> projectPoint;  // the project's value of each swept input; NaN for none
    std::optional<double> threshold;   // drawn where the metric has one
    // The axis whose value is the threshold instead (a rate of return against a swept discount
    // rate), or -1.
    int thresholdAxis = -1;
};

inline constexpr QRgb kNoFigureColour = 0xffa0a0a0;

// Cells without a figure of the metric (n/a, or the cell failed).
int64_t CellsWithoutFigure(const SweepPicture& picture);
void DrawSweep(QCustomPlot& plot, const SweepPicture& picture);
// The cell under a point of the widget, if any.
std::optional<int64_t> CellAt(const QCustomPlot& plot, const SweepPicture& picture, const QPoint& pixel);
// The cell's inputs and its figure, "Capacity, MW = 55; Tax rate, fraction = 0.34: Rate of return
// of the project 8.63 %".
QString CellText(const SweepPicture& picture, int64_t index);
// The chart in words for a screen reader: the metric, the inputs and their ranges, the range of
// the results and the cells without a figure.
QString SweepDescription(const SweepPicture& picture);

// A metric's caption with its unit: "Net present value of the project, M USD".
QString MetricLabel(SweepMetric metric);

}  // namespace ventaro
