// A 100 x 100 sweep of the default project (30 years): electricity price by capacity, on one
// thread and on every core; the parallel efficiency is the one-thread time over the threads times
// the many-thread time. "bounded" as the program runs, "exact" with the rate of return's old
// midpoints.
#include <benchmark/benchmark.h>

#include <thread>

#include "ProjectDocument.h"
#include "RatePath.h"
#include "SweepRunner.h"
#include "SweepTable.h"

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

// The command line's 500 x 500 sweep as CSV rows thrown away when written: each worker formatting
// its own cells' rows and the writer putting them out in order as they come ("streamed"), or every
// cell kept and the rows formatted on one thread afterwards, as the command line did before ("kept").
void Sweep500x500Rows(benchmark::State& state, bool streamed)
{
    const ventaro::SweepPlan plan = ventaro::MakeSweepPlan(
        ventaro::DefaultProject(), {{"electricityPriceUSDPerKWh", "0.05", "0.15", 500}, {"capacityMW", "20", "120", 500}});
    ventaro::SweepControl control;
    control.threads = static_cast<int>(state.range(0));
    const ventaro::SweepSlice grid = ventaro::WholeGrid(plan);
    for (auto _ : state) {
        std::size_t bytes = 0;
        if (streamed) {
            ventaro::StreamSweep(
                plan, grid, control,
                [&plan](int64_t first, const ventaro::SweepCell* begin, const ventaro::SweepCell* end) {
                    return ventaro::SweepRows(plan, first, begin, end, ventaro::SweepTableFormat::Csv).toStdString();
                },
                [&bytes](const std::string& piece) {
                    bytes += piece.size();
                    return true;
                });
        } else {
            const std::vector<ventaro::SweepCell> cells = *ventaro::RunSweep(plan, grid, control);
            for (std::size_t first = 0; first < cells.size(); first += 4096) {
                const std::size_t end = std::min(first + 4096, cells.size());
                bytes += ventaro::SweepRows(plan, static_cast<int64_t>(first), cells.data() + first, cells.data() + end,
                                            ventaro::SweepTableFormat::Csv)
                             .size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * plan.CellCount());
}
void OneAndAllThreads(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1)->Arg(static_cast<int>(std::thread::hardware_concurrency()));
}
BENCHMARK_CAPTURE(Sweep500x500Rows, streamed, true)
    ->Apply(OneAndAllThreads)
    ->ArgName("threads")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sweep500x500Rows, kept, false)
    ->Apply(OneAndAllThreads)
    ->ArgName("threads")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
