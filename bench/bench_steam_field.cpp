// The steam field's schedule and best campaign over 30 to 10,000 commercial years: linear for
// exponential decline, at most quadratic for harmonic and hyperbolic.
#include <benchmark/benchmark.h>

#include "SteamFieldSchedule.h"

namespace {

void Schedule(benchmark::State& state, ventaro::DeclineKind kind)
{
    ventaro::SteamFieldInputs inputs;
    inputs.decline = kind;
    const ventaro::SteamFieldProject project{170, 0.95L, static_cast<int32_t>(state.range(0)), 7};
    for (auto _ : state) benchmark::DoNotOptimize(ventaro::RunSteamFieldSchedule(inputs, project));
    state.SetComplexityN(state.range(0));
}

void Exponential(benchmark::State& state) { Schedule(state, ventaro::DeclineKind::Exponential); }
void Hyperbolic(benchmark::State& state) { Schedule(state, ventaro::DeclineKind::Hyperbolic); }

BENCHMARK(Exponential)->Arg(30)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(Hyperbolic)->Arg(30)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
