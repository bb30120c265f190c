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
    // The document asked for the figures on the steam field's schedule; they are in `metrics`
    // unless the steam field refused an input, which `scheduleError` then names.
    bool withSchedule = false;
    std::string scheduleError;
};

// `rate` already read from the document's text; its discounting and steam field as `document`
// has them. A rate that cannot discount or a total beyond the double range ends in `error`.
ValueView ComputeValueView(const ScenarioResult& result, const ProjectDocument& document, double rate);

}  // namespace ventaro
