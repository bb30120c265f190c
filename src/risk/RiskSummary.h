#pragma once
// What a report says of the last risk run: the document it analysed, its size, seed and hurdle,
// and for each flow the percentiles and mean of its rate of return (fractions per year), the share
// of draws reaching the hurdle and the share whose NPV at the hurdle rate is at least zero.
#include <cstdint>

#include "ProjectDocument.h"
#include "RiskAnalysis.h"

namespace ventaro {

struct FlowRisk {
    double p10 = 0, p50 = 0, p90 = 0, mean = 0;  // NaN without any rate
    double hurdleProbability = 0;
    double npvAtHurdleProbability = 0;
};

struct RiskSummary {
    ProjectDocument document;
    int64_t draws = 0;
    uint64_t seed = 0;
    double hurdle = 0;
    int64_t failed = 0;
    FlowRisk project;
    FlowRisk exploration;
};

RiskSummary SummaryOf(const RiskReport& report);

}  // namespace ventaro
