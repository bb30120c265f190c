/*
 * Rebuilds an after-tax flow from yearly parts and values it with the same functions as the
 * project's own flow, so the two sets of figures can be compared.
 */
#include "ScheduleValue.h"

#include "BreakEvenPrice.h"

namespace ventaro {

DArray ScheduleCashFlow(const YearlyParts& parts, long double price, long double taxRate)
{
    DArray flow = NewYearArray<long double>(int64_t{parts.years} + 1);
    for (int32_t year = 1; year <= parts.years; ++year) {
        // For example, 1e9 kWh at 0.06 USD earn 60 M USD; less 20 of cost, 40 remain, and a tax
        // rate of 0.25 leaves 30.
        const long double beforeTax = parts.energyKWh[year] * price / kUsdPerMillion - parts.CostMUSD(year);
        // Each year by itself, as the model: a loss is not carried forward.
        flow[year] = beforeTax > 0 ? (1 - taxRate) * beforeTax : beforeTax;
    }
    return flow;
}

ScheduleValue ComputeScheduleValue(const YearlyParts& parts, const ProjectState& state, const DArray& factors,
                                   Discounting discounting)
{
    ScheduleValue value;
    const DArray flow = ScheduleCashFlow(parts, state.ElecPrice, state.TaxRate);
    // The horizon is that of the parts, so the factors must reach parts.years.
    value.project = FlowFigures(flow, state.Duration, parts.years, factors, discounting);
    value.lcoeUSDPerKWh = LevelisedCost(parts, factors);
    value.breakEvenPriceUSDPerKWh = BreakEvenPrice(parts, factors, state.TaxRate);
    return value;
}

}  // namespace ventaro
