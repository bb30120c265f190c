/*
 * Turns the outcome of one scenario run into an array of figures indexed by SweepMetric, next to a
 * table that describes the same metrics for readers and table columns. A failed run, or a finance
 * view that reports an error, gives a cell of NaNs with the message. Otherwise the project's
 * figures are laid down first and the finance view's are written over their NaN places. The enum,
 * the table and the list in CellOf agree by position alone, so a new metric goes into the same
 * place in all three.
 */
#include "SweepCell.h"

#include <limits>

#include "FinanceRun.h"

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
    {"equityIRR", "Rate of return of the equity, real", "fraction per year"},
    {"minDSCR", "Minimum debt service cover ratio", ""},
    {"financeLcoeNominal", "Levelised cost at the break-even price, nominal", "USD per kWh"},
}};
// clang-format on

}  // namespace

// The enum value is the index, with no range check: ProjectIRR reads entry 0, FinanceLcoeNominal
// entry 16.
const SweepMetricInfo& InfoOf(SweepMetric metric) { return kInfos[static_cast<std::size_t>(metric)]; }

SweepCell CellOf(const ScenarioResult& result, const ProjectDocument& document)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    SweepCell cell;
    // The finance step runs only on a scenario that succeeded; after a failed one the attempt
    // stays empty and the scenario's own message is reported.
    const FinanceAttempt finance = result.ok() ? TryFinanceOf(result, document) : FinanceAttempt{};
    if (!result.ok() || !finance.error.empty()) {
        // A new cell's figures are zeros, which would pass for results such as an NPV of 0, so
        // they are overwritten with NaN.
        cell.figures.fill(kNone);
        cell.error = result.ok() ? finance.error : result.error;
        return cell;
    }
    const ValueMetrics& value = result.value;
    // Listed in SweepMetric's order: TotalInvestment, for one, has to stay at index 12. The
    // closing NaNs are needed too, as places left out of the list would become 0.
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
                    static_cast<double>(result.exploration.ExpCycle),
                    kNone,
                    kNone,
                    kNone};
    // With neither an error nor a result, the three finance figures stay NaN.
    if (finance.result) {
        const FinanceFigures& f = finance.result->figures;
        cell.figures[static_cast<std::size_t>(SweepMetric::EquityIRR)] = f.equityIRR.real;
        cell.figures[static_cast<std::size_t>(SweepMetric::MinDSCR)] = f.debt.minDSCR;
        cell.figures[static_cast<std::size_t>(SweepMetric::FinanceLcoeNominal)] = f.lcoeUSDPerKWh.nominal;
    }
    return cell;
}

}  // namespace ventaro
