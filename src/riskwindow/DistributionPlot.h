#pragma once
// The distribution chart of the outcome shown: a histogram of the drawn figures (rates in percent),
// its cumulative curve on the right axis (share of all draws at or below), a bar of its own for the
// draws without a figure ("n/a") and one for the failed draws, P10, P50 and P90 marked where the
// curve passes them, and a dashed line at the hurdle (rates) or at zero (NPVs).
#include <QString>

#include <cstdint>

#include <qcustomplot.h>

#include "RateStatistics.h"
#include "ShownOutcome.h"

namespace ventaro {

void ShowDistribution(QCustomPlot& plot, const RateStatistics& statistics, int64_t failed,
                      const ShownOutcome& shown);

QString DistributionDescription(const RateStatistics& statistics, int64_t failed, const ShownOutcome& shown);

}  // namespace ventaro
