// A 100 x 100 sweep of the default project (30 years): electricity price by capacity, on one
// thread and on every core; the parallel efficiency is the one-thread time over the threads times
// the many-thread time.
#include <benchmark/benchmark.h>

#include <thread>

#include "ProjectDocument.h"
#include "SweepRunner.h"

namespace {

void Sweep100x100(benchmark::State& state)
{
    const ventaro::SweepPlan plan = ventaro::MakeSweepPlan(
        ventaro::DefaultProject(), {{"electricityPriceUSDPerKWh", "0.05", "0.15", 100}, {"capacityMW", "20", "120", 100}});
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
BENCHMARK(Sweep100x100)->Apply(Threads)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
