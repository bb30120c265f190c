// Monte Carlo draws of the default project (the four value rows triangular, as the risk window
// starts), by number of draws and threads; the tornado and the statistics are included. "bounded"
// as the program runs, "exact" with the rate of return's old midpoints.
#include <benchmark/benchmark.h>

#include <thread>

#include "ProjectDocument.h"
#include "RatePath.h"
#include "RiskAnalysis.h"

namespace {

using ventaro::bench::RatePath;

void RiskAnalysis(benchmark::State& state, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    const ventaro::DrawPlan plan = ventaro::MakeDrawPlan(ventaro::DefaultProject(), ventaro::RiskVariations{},
                                                         ventaro::kDefaultSeed, state.range(0));
    ventaro::RunControl control;
    control.threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(ventaro::RunRiskAnalysis(plan, ventaro::ProjectHurdle(plan.document), control));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void DrawsByThreads(benchmark::internal::Benchmark* bench)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (const int draws : {1'000, 10'000, 100'000})
        for (int threads = 1; threads < cores; threads *= 2) bench->Args({draws, threads});
    for (const int draws : {1'000, 10'000, 100'000, 1'000'000}) bench->Args({draws, cores});
}
// The rate of return's old midpoints (RatePath.h), for the cost of a draw before and after.
void OldPathDraws(benchmark::internal::Benchmark* bench)
{
    bench->Args({10'000, 1});
    bench->Args({100'000, static_cast<int>(std::thread::hardware_concurrency())});
}
BENCHMARK_CAPTURE(RiskAnalysis, exact, RatePath::kExact)
    ->Apply(OldPathDraws)
    ->ArgNames({"draws", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RiskAnalysis, bounded, RatePath::kBounded)
    ->Apply(DrawsByThreads)
    ->ArgNames({"draws", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
