#pragma once
// What the Value page shows of one calculation: the investor's figures and the chart's running
// totals, both on one set of discount factors. Made off the window's thread from a copy of the
// results, so it shares nothing with the window.
#include <string>

#include "CumulativeFlows.h"

namespace ventaro {

struct ValueView {
    ValueMetrics metrics;
    CumulativeFlows flows;
    std::string error;  // the message of the CalcError that stopped it; empty when done
};

// `rate` already read from its text. A rate that cannot discount or a total beyond the double
// range ends in `error`.
ValueView ComputeValueView(const ScenarioResult& result, double rate, Discounting discounting);

}  // namespace ventaro
