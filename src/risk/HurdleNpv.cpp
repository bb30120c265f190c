/*
 * Finds which flows of a draw have an NPV of at least zero at the hurdle, reusing the discount
 * factors while the period length stays the same.
 */
#include "HurdleNpv.h"

#include "CalcError.h"
#include "InvestorMetrics.h"

namespace ventaro {

uint8_t HurdleNpv::Reached(const ScenarioResult& result)
{
    if (!result.valueDone) return 0;
    const int32_t years = result.state.TotalYears;
    if (years != years_) {
        // Set before the attempt, so a failure is remembered too and not retried for each draw.
        years_ = years;
        try {
            factors_ = DiscountFactors(hurdle_, discounting_, years);
            discounts_ = true;
        } catch (const CalcError&) {
            discounts_ = false;
        }
    }
    if (!discounts_) return kNoHurdleNpv;
    // Compared before rounding to double, so a tiny negative NPV never reads as -0 >= 0.
    uint8_t reached = 0;
    if (PresentValue(result.state.CashFlow, factors_, years) >= 0) reached |= HurdleBit(RateKind::Project);
    if (PresentValue(result.exploration.ExpFlow, factors_, years) >= 0)
        reached |= HurdleBit(RateKind::Exploration);
    return reached;
}

}  // namespace ventaro
