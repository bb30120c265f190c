#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "CashFlowMath.h"
#include "DefaultProjectFlow.h"
#include "ExactMidpointRate.h"
#include "MatInv.h"
#include "numtext.h"

namespace {

using ventaro::DArray;

using RateOfReturn = double (*)(DArray& years, int32_t count);

// The rate of return as the program computes it (midpoints' signs bounded, "bounded") and as it
// did before (every midpoint's NPV summed in 80 bits, "exact"), in the same run.
void InternalRateOfReturn(benchmark::State& state, RateOfReturn rate)
{
    const auto years = static_cast<int32_t>(state.range(0));
    DArray flow = ventaro::test::DefaultProjectFlow(years);
    for (auto _ : state) benchmark::DoNotOptimize(rate(flow, years));
    state.SetComplexityN(years);
}
BENCHMARK_CAPTURE(InternalRateOfReturn, bounded, &ventaro::InternalRateOfReturn)
    ->Arg(36)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(1006)
    ->Arg(10000)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(InternalRateOfReturn, exact, &ventaro::test::ExactMidpointRate)
    ->Arg(36)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(1006)
    ->Arg(10000)
    ->Complexity(benchmark::oN);

// The same flow again and again hits the kept powers of every rate it asks for; a sweep of projects
// shares only the first rates of the search. Here each call takes the next of 1,000 flows whose
// commercial years are scaled apart, so their rates of return, and most midpoints, differ.
void InternalRateOfReturnOfManyFlows(benchmark::State& state, RateOfReturn rate)
{
    const auto years = static_cast<int32_t>(state.range(0));
    std::vector<DArray> flows(1000, ventaro::test::DefaultProjectFlow(years));
    for (std::size_t i = 0; i < flows.size(); ++i)
        for (int32_t year = 7; year <= years; ++year) flows[i][year] *= 0.5L + i / 1000.0L;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rate(flows[next], years));
        next = (next + 1) % flows.size();
    }
}
BENCHMARK_CAPTURE(InternalRateOfReturnOfManyFlows, bounded, &ventaro::InternalRateOfReturn)->Arg(36);
BENCHMARK_CAPTURE(InternalRateOfReturnOfManyFlows, exact, &ventaro::test::ExactMidpointRate)->Arg(36);

// The floor of the default project's rate of return: the 20 discounted sums of 36 years that a
// search from 0.01 and 0.35 to 0.00001 takes (2 ends, then 2 more and 16 midpoints in the
// bisection), each written plainly with no check and no early stop.
void DiscountedSumsFloor(benchmark::State& state)
{
    constexpr int kSums = 20;
    const DArray flow = ventaro::test::DefaultProjectFlow();
    std::vector<double> values(flow.begin(), flow.end());
    const auto years = static_cast<int32_t>(values.size()) - 1;
    for (auto _ : state) {
        for (int k = 0; k < kSums; ++k) {
            const double rate = 0.01 + 0.34 * k / (kSums - 1);
            const long double logGrowth = std::log(1.0L + rate);
            double sum = 0;
            for (int32_t year = 1; year <= years; ++year)
                sum =
                    static_cast<double>(sum + static_cast<double>(values[year] / std::exp(year * logGrowth)));
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(DiscountedSumsFloor);

void FormatPattern(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::FormatPattern("##.##", 8.62686L));
}
BENCHMARK(FormatPattern);

}  // namespace
