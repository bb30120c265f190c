// What the Value page adds to a calculation while it is shown, piece by piece, on the default
// project stretched to 36 and 10,000 years: the discount factors, the investor's figures on them
// (and the break-even price alone), the chart's running totals, and drawing the chart (offscreen).
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "CumulativeChart.h"
#include "CumulativeFlows.h"
#include "BreakEvenPrice.h"
#include "InvestorMetrics.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {
namespace {

ScenarioResult Stretched(int64_t years)
{
    ProjectDocument document = DefaultProject();
    document.commercialPeriod = std::to_string(years - 6);
    ScenarioResult result = RunScenario(document);
    if (!result.ok()) qFatal("%s", result.error.c_str());
    return result;
}

DArray FactorsOf(const ScenarioResult& result)
{
    return DiscountFactors(result.value.discountRate, result.value.discounting, result.state.TotalYears);
}

void Factors(benchmark::State& state)
{
    const ScenarioResult result = Stretched(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FactorsOf(result));
}
BENCHMARK(Factors)->Arg(36)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Figures(benchmark::State& state)
{
    const ScenarioResult result = Stretched(state.range(0));
    const DArray factors = FactorsOf(result);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeValueMetrics(
            result.state, result.exploration, result.value.discountRate, result.value.discounting, factors));
}
BENCHMARK(Figures)->Arg(36)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The one figure that walks the flow's corners, alone.
void BreakEven(benchmark::State& state)
{
    const ScenarioResult result = Stretched(state.range(0));
    const DArray factors = FactorsOf(result);
    const YearlyParts parts = ProjectYearlyParts(result.state);
    for (auto _ : state) benchmark::DoNotOptimize(BreakEvenPrice(parts, factors, result.state.TaxRate));
}
BENCHMARK(BreakEven)->Arg(36)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ChartTotals(benchmark::State& state)
{
    const ScenarioResult result = Stretched(state.range(0));
    const DArray factors = FactorsOf(result);
    for (auto _ : state) benchmark::DoNotOptimize(CumulativeFlowsOf(result, result.value, factors));
}
BENCHMARK(ChartTotals)->Arg(36)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ChartDrawing(benchmark::State& state)
{
    const ScenarioResult result = Stretched(state.range(0));
    const CumulativeFlows flows = CumulativeFlowsOf(result, result.value, FactorsOf(result));
    CumulativeChart chart;
    chart.resize(800, 200);
    chart.show();
    for (auto _ : state) {
        chart.showFlows(flows);
        chart.replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(ChartDrawing)->Arg(36)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ventaro
