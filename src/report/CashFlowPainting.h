#pragma once
// A cash-flow chart painted as vectors: the window's bars (blue at zero and above, red below)
// with the red ones hatched as well, so that a print in black and white tells them apart, the
// window's axis ranges and captions.
#include <QRectF>
#include <QString>

#include "MatInv.h"
#include "ResultTexts.h"

class QCPPainter;

namespace ventaro {

struct CashFlowFigure {
    const DArray* flow = nullptr;  // years 1..years
    int32_t years = 0;
    AxisRanges ranges;
    QString title;
    QString foot;
};

void PaintCashFlowChart(QCPPainter& painter, const QRectF& area, const CashFlowFigure& figure);

}  // namespace ventaro
