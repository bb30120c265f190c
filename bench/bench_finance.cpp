// The finance view's cost: every finance figure of the default 36-year project (pro forma, both
// rates nominal and real, NPVs, payback, the break-even price and LCOE, the bridge's two extra
// rates) on one core, for the settings of a levered US case and of sculpted debt; and
// ventaro-calc --batch with the finance view in every line.
#include <QBuffer>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include "BatchRun.h"
#include "FinanceRun.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace {

using namespace ventaro;

FinanceSettings UsCase(DebtKind debt)
{
    FinanceSettings s;
    s.inflationRate = "0.025";
    s.depreciation = DepreciationKind::Macrs5;
    s.lossTreatment = LossTreatment::CarriedForward;
    s.credit = CreditKind::Itc;
    s.debt = debt;
    return s;
}

void Figures(benchmark::State& state, FinanceSettings settings)
{
    ProjectDocument document = DefaultProject();
    document.finance = settings;
    const ScenarioResult run = RunScenario(document);
    const FinanceProject project = FinanceProjectOf(run, document);
    const FinanceInputs inputs = ReadFinanceInputs(settings, run.state.Duration, run.state.CommercialPeriod);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeFinance(project, inputs).figures.equityIRR.real);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(Figures, Neutral36, FinanceSettings{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figures, UsCaseShareDebt36, UsCase(DebtKind::Share))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figures, UsCaseSculptedDebt36, UsCase(DebtKind::Dscr))->Unit(benchmark::kMicrosecond);

void BatchWithFinance(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QByteArray cases;
    for (int i = 0; i < count; ++i) cases += "{\"capacityMW\": " + QByteArray::number(40 + i % 41) + "}\n";
    ProjectDocument base = DefaultProject();
    base.finance = UsCase(DebtKind::Share);
    for (auto _ : state) {
        QBuffer in(&cases);
        QBuffer out;
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        RunBatch(base, in, out);
        benchmark::DoNotOptimize(out.data().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BatchWithFinance)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
