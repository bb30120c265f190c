// ventaro-calc --batch throughput on one thread: a sweep of default-sized (36-year) cases, each a
// one-key change laid over the defaults, from JSON lines in to JSON results out; "bounded" as
// the program runs, "exact" with the rate of return's old midpoints (RatePath.h).
#include <QBuffer>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include "BatchRun.h"
#include "ProjectDocument.h"
#include "RatePath.h"
#include "Scenario.h"

namespace {

using ventaro::bench::RatePath;

QByteArray SweepCases(int count)
{
    QByteArray cases;
    for (int i = 0; i < count; ++i) cases += "{\"capacityMW\": " + QByteArray::number(40 + i % 41) + "}\n";
    return cases;
}

void BatchRun(benchmark::State& state, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    const int count = static_cast<int>(state.range(0));
    QByteArray cases = SweepCases(count);
    const ventaro::ProjectDocument base = ventaro::DefaultProject();
    for (auto _ : state) {
        QBuffer in(&cases);
        QBuffer out;
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        ventaro::RunBatch(base, in, out);
        benchmark::DoNotOptimize(out.data().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(BatchRun, bounded, RatePath::kBounded)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRun, exact, RatePath::kExact)->Arg(10000)->Unit(benchmark::kMillisecond);

// The calculation alone, for the share of the batch loop that is not parsing and writing.
void ScenarioRun(benchmark::State& state, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    const ventaro::ProjectDocument document = ventaro::DefaultProject();
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::RunScenario(document).state.ProjectIRR);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ScenarioRun, bounded, RatePath::kBounded);
BENCHMARK_CAPTURE(ScenarioRun, exact, RatePath::kExact);

}  // namespace

BENCHMARK_MAIN();
