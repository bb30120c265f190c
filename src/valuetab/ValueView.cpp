#include "ValueView.h"

#include "ErrorMessage.h"

namespace ventaro {

ValueView ComputeValueView(const ScenarioResult& result, double rate, Discounting discounting)
{
    ValueView view;
    try {
        const DArray factors = DiscountFactors(rate, discounting, result.state.TotalYears);
        view.metrics = ComputeValueMetrics(result.state, result.exploration, rate, discounting, factors);
        view.flows = CumulativeFlowsOf(result, view.metrics, factors);
    } catch (...) {
        view.error = CaughtErrorMessage();
    }
    return view;
}

}  // namespace ventaro
