#pragma once
// The tornado chart of the outcome shown: one row per varied input, widest swing on top, a bar
// from the base figure to the figure with the input at its low end and one to the figure at its
// high end, each end's figure written beside it, and a dashed line at the base. An end without a
// figure reads "n/a" at the base line, a failed end "failed".
#include <QString>

#include <qcustomplot.h>

#include "ShownOutcome.h"
#include "Tornado.h"

namespace ventaro {

void ShowTornado(QCustomPlot& plot, const Tornado& tornado, const ShownOutcome& shown);

// The chart in words, for a screen reader: the base figure, then each row from the widest swing.
QString TornadoDescription(const Tornado& tornado, const ShownOutcome& shown);

}  // namespace ventaro
