// The steam field's schedule, best campaign and never-short campaign over 30 to 10,000 commercial
// years, on the bounded double sums and, beside them in the same run, on the exact 80-bit cohort
// sums the field used before (Exact). Linear for exponential decline, at most quadratic for
// harmonic and hyperbolic.
#include <benchmark/benchmark.h>

#include "SteamFieldSchedule.h"

namespace {

void Schedule(benchmark::State& state, ventaro::DeclineKind kind, ventaro::FieldSums sums)
{
    ventaro::SteamFieldInputs inputs;
    inputs.decline = kind;
    const ventaro::SteamFieldProject project{170, 0.95L, static_cast<int32_t>(state.range(0)), 7, 6};
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::RunSteamFieldSchedule(inputs, project, sums));
    state.SetComplexityN(state.range(0));
}

void Exponential(benchmark::State& state)
{
    Schedule(state, ventaro::DeclineKind::Exponential, ventaro::FieldSums::Bounded);
}
void ExponentialExact(benchmark::State& state)
{
    Schedule(state, ventaro::DeclineKind::Exponential, ventaro::FieldSums::Exact);
}
void Hyperbolic(benchmark::State& state) { Schedule(state, ventaro::DeclineKind::Hyperbolic, ventaro::FieldSums::Bounded); }
void HyperbolicExact(benchmark::State& state)
{
    Schedule(state, ventaro::DeclineKind::Hyperbolic, ventaro::FieldSums::Exact);
}
void Harmonic(benchmark::State& state) { Schedule(state, ventaro::DeclineKind::Harmonic, ventaro::FieldSums::Bounded); }

BENCHMARK(Exponential)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ExponentialExact)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Hyperbolic)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(HyperbolicExact)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Harmonic)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
