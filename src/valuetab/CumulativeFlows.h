#pragma once
// What the cumulative chart draws: each flow's running total by year, undiscounted and discounted,
// with its two paybacks, and where on the time axis year 1 stands (its end, 1, with end-of-year
// discounting; time zero with the first year undiscounted), so that a payback falls where its
// curve crosses zero. Money in M USD, times in years.
#include <QString>

#include <vector>

#include "InvestorMetrics.h"
#include "Scenario.h"

namespace ventaro {

struct FlowTotals {
    std::vector<double> plain;       // C_t for t = 1..N
    std::vector<double> discounted;  // the same on CF_t d_t
    double payback = 0;              // NaN: n/a
    double discountedPayback = 0;
};

struct CumulativeFlows {
    FlowTotals project;
    FlowTotals exploration;
    double firstYearAt = 1;  // the time of C_1
    QString basis;           // "8 %, end-of-year"
    Discounting discounting = Discounting::EndOfYear;
};

// From a result whose two calculations ran to their end, its figures and the discount factors they
// were computed with. Throws CalcError when a total does not store as a double.
CumulativeFlows CumulativeFlowsOf(const ScenarioResult& result, const ValueMetrics& metrics,
                                  const DArray& factors);

}  // namespace ventaro
