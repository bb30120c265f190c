#include <benchmark/benchmark.h>

#include <cstdint>

#include "CashFlowMath.h"
#include "DefaultProjectFlow.h"
#include "MatInv.h"
#include "numtext.h"

namespace {

using ventaro::DArray;

void InternalRateOfReturn(benchmark::State& state)
{
    const auto years = static_cast<int32_t>(state.range(0));
    DArray flow = ventaro::test::DefaultProjectFlow(years);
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
