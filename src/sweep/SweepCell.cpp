/*
 * Turns one scenario's result into a sweep cell: a row of figures, or an error with no usable
 * figures. The figures have no names of their own; a metric's numeric value is its place both in
 * kInfos and in the array that CellOf fills, so the enum, the table and that list must keep the
 * same order.
 */
#include "SweepCell.h"

#include <limits>

namespace ventaro {
namespace {

// clang-format off
const std::array<SweepMetricInfo, kSweepMetricCount> kInfos = {{
    {"projectIRR", "Rate of return of the project", "fraction per year"},
    {"explorationIRR", "Rate of return after exploration", "fraction per year"},
    {"projectNPVMUSD", "Net present value of the project", "M USD"},
    {"explorationNPVMUSD", "Net present value after exploration", "M USD"},
    {"lcoeUSDPerKWh", "Levelised cost of electricity", "USD per kWh"},
    {"breakEvenPriceUSDPerKWh", "Break-even electricity price", "USD per kWh"},
    {"projectPaybackYears", "Payback of the project", "years"},
    {"projectDiscountedPaybackYears", "Discounted payback of the project", "years"},
    {"explorationPaybackYears", "Payback after exploration", "years"},
    {"explorationDiscountedPaybackYears", "Discounted payback after exploration", "years"},
    {"projectProfitabilityIndex", "Profitability index of the project", ""},
    {"explorationProfitabilityIndex", "Profitability index after exploration", ""},
    {"totalInvestmentMUSD", "Total investment", "M USD"},
    {"explorationCycleYears", "Exploration cycle", "years"},
}};
// clang-format on

}  // namespace

// The index is not checked, so the metric must be one of the enum's own values below
// kSweepMetricCount.
const SweepMetricInfo& InfoOf(SweepMetric metric) { return kInfos[static_cast<std::size_t>(metric)]; }

SweepCell CellOf(const ScenarioResult& result)
{
    SweepCell cell;
    if (!result.ok()) {
        // NaN in every place keeps a failed scenario from being read as a result of 0.
        cell.figures.fill(std::numeric_limits<double>::quiet_NaN());
        cell.error = result.error;
        return cell;
    }
    const ValueMetrics& value = result.value;
    // The compiler checks only the types here, so two swapped entries would go unnoticed and show
    // under each other's label. The investment's sign is turned, -50 becoming 50; a stored 0 would
    // turn into -0.0, and adding 0.0 makes that a plain 0.
    cell.figures = {result.state.ProjectIRR,
                    result.exploration.ExpIRR,
                    value.project.npvMUSD,
                    value.exploration.npvMUSD,
                    value.lcoeUSDPerKWh,
                    value.breakEvenPriceUSDPerKWh,
                    value.project.paybackYears,
                    value.project.discountedPaybackYears,
                    value.exploration.paybackYears,
                    value.exploration.discountedPaybackYears,
                    value.project.profitabilityIndex,
                    value.exploration.profitabilityIndex,
                    -result.state.TotalInvestment + 0.0,  // never "-0"
                    static_cast<double>(result.exploration.ExpCycle)};
    return cell;
}

}  // namespace ventaro
