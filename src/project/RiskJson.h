#pragma once
// A risk analysis as the command line prints it: one JSON object with the run's settings, for the
// project rate and for the rate after exploration the percentiles, mean, chance of the hurdle (by
// the rate and by the NPV at the hurdle rate), counts and the tornado rows (widest swing first),
// the same for the flow's NPV (M USD) and the project's break-even price (USD/kWh), and the failed
// draws by message. Rates are fractions; every number in its shortest round-trip form, null
// where there is none.
#include <QByteArray>

#include "RiskAnalysis.h"

namespace ventaro {

// Indented, with a final newline.
QByteArray RiskReportJson(const RiskReport& report);

}  // namespace ventaro
