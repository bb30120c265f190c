#pragma once
// The tornado chart: one row per varied input, widest swing on top, a bar from the base rate to
// the rate with the input at its low end and one to the rate at its high end, each end's rate
// written beside it, and a dashed line at the base rate. An end without a rate reads "n/a" at the
// base line, a failed end "failed".
#include <QString>

#include <qcustomplot.h>

#include "Tornado.h"

namespace ventaro {

void ShowTornado(QCustomPlot& plot, const Tornado& tornado, RateKind kind);

// The chart in words, for a screen reader: the base rate, then each row from the widest swing.
QString TornadoDescription(const Tornado& tornado, RateKind kind);

}  // namespace ventaro
