/*
 * Pairs running totals, summed here from each flow's yearly cash flows, with paybacks taken
 * ready-made from the metrics; factors from another rate or timing would make curve and payback
 * disagree.
 */
#include "CumulativeFlows.h"

#include "CumulativeFlow.h"
#include "MetricTexts.h"

namespace ventaro {
namespace {

FlowTotals TotalsOf(const DArray& flow, int32_t years, const DArray& factors, const FlowValue& value)
{
    return {CumulativeFlow(flow, years, nullptr), CumulativeFlow(flow, years, &factors), value.paybackYears,
            value.discountedPaybackYears};
}

}  // namespace

CumulativeFlows CumulativeFlowsOf(const ScenarioResult& result, const ValueMetrics& metrics,
                                  const DArray& factors)
{
    const int32_t years = result.state.TotalYears;
    CumulativeFlows flows;
    flows.project = TotalsOf(result.state.CashFlow, years, factors, metrics.project);
    flows.exploration = TotalsOf(result.exploration.ExpFlow, years, factors, metrics.exploration);
    // Flows of -10 and 20 total -10, then 10. End-of-year, the payback is 1 + 10/20 = 1.5, midway
    // between times 1 and 2; otherwise 0.5, between 0 and 1.
    flows.firstYearAt = FirstYearTime(metrics.discounting);
    flows.basis = QString::fromStdString(DiscountBasisText(metrics));
    flows.discounting = metrics.discounting;
    return flows;
}

}  // namespace ventaro
