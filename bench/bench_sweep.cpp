// A 100 x 100 sweep of the default project (30 years): electricity price by capacity, on one
// thread and on every core; the parallel efficiency is the one-thread time over the threads times
// the many-thread time. "bounded" as the program runs, "exact" with the rate of return's old
// midpoints.
#include <benchmark/benchmark.h>

#include <thread>

#include "ProjectDocument.h"
#include "RatePath.h"
#include "SweepRunner.h"

namespace {

using ventaro::bench::RatePath;

void Sweep100x100(benchmark::State& state, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    const ventaro::SweepPlan plan = ventaro::MakeSweepPlan(
        ventaro::DefaultProject(),
        {{"electricityPriceUSDPerKWh", "0.05", "0.15", 100}, {"capacityMW", "20", "120", 100}});
    ventaro::SweepControl control;
    control.threads = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::RunSweep(plan, ventaro::WholeGrid(plan), control));
    state.SetItemsProcessed(state.iterations() * plan.CellCount());
}

void Threads(benchmark::internal::Benchmark* bench)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int threads = 1; threads < cores; threads *= 2) bench->Arg(threads);
    bench->Arg(cores);
}
BENCHMARK_CAPTURE(Sweep100x100, bounded, RatePath::kBounded)
    ->Apply(Threads)
    ->ArgName("threads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The rate of return's old midpoints (RatePath.h), for the cost of a cell before and after.
BENCHMARK_CAPTURE(Sweep100x100, exact, RatePath::kExact)
    ->Arg(1)
    ->ArgName("threads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
