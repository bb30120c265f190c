#pragma once
// Both flows' cumulative after-tax cash flow, undiscounted, as the Value page draws it: a line a
// flow, the zero line and a dashed mark with its caption at each payback, painted as vectors.
#include <QRectF>

#include <vector>

class QCPPainter;

namespace ventaro {

struct CumulativeFigure {
    std::vector<double> project;      // M USD, C_t for t = 1..N
    std::vector<double> exploration;
    double firstYearAt = 1;           // the time of C_1
    double projectPayback = 0;        // years; NaN: none
    double explorationPayback = 0;
};

void PaintCumulativeChart(QCPPainter& painter, const QRectF& area, const CumulativeFigure& figure);

}  // namespace ventaro
