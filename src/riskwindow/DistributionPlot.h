#pragma once
// The distribution chart: a histogram of the drawn rates (in percent), its cumulative curve on the
// right axis (share of all draws at or below), a bar of its own for the draws without a rate
// ("n/a") and one for the failed draws, P10, P50 and P90 marked where the curve passes them, and a
// dashed line at the hurdle.
#include <QString>

#include <cstdint>

#include <qcustomplot.h>

#include "RateStatistics.h"
#include "Tornado.h"

namespace ventaro {

void ShowDistribution(QCustomPlot& plot, const RateStatistics& statistics, int64_t failed, double hurdle,
                      RateKind kind);

QString DistributionDescription(const RateStatistics& statistics, int64_t failed, double hurdle);

}  // namespace ventaro
