#include <benchmark/benchmark.h>

#include <cstdint>

#include "CashFlowMath.h"
#include "MatInv.h"
#include "numtext.h"

namespace {

using ventaro::DArray;

// The default project's flow after tax (six construction years, then commercial years with a
// make-up campaign every five years), its commercial period stretched to fill `years`.
DArray ProjectFlow(int32_t years)
{
    const long double kWh = 55000.0L * 365.25L * 24 * 0.95;
    const double net = ventaro::StoreDouble(ventaro::StoreDouble(kWh * 0.09 / 1000000) -
                                            ventaro::StoreDouble(kWh * 0.008 / 1000000));
    const int32_t commercial = years - 6;
    DArray flow{0};
    for (const long double weight : {1, 3, 3, 14, 17, 14}) flow.push_back(weight / 52 * -220);
    for (int32_t year = 1; year <= commercial; ++year)
        flow.push_back((net - (year % 5 == 0 && year < commercial ? 14 : 0)) * (1 - 0.34L));
    return flow;
}

void InternalRateOfReturn(benchmark::State& state)
{
    const auto years = static_cast<int32_t>(state.range(0));
    DArray flow = ProjectFlow(years);
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::InternalRateOfReturn(flow, years));
    state.SetComplexityN(years);
}
BENCHMARK(InternalRateOfReturn)->Arg(36)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void FormatPattern(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::FormatPattern("##.##", 8.62686L));
}
BENCHMARK(FormatPattern);

}  // namespace
