// Compare with many pins, on the offscreen platform: opening it (every pin recomputed, the table
// filled, the chart drawn for the first pins) and closing the main window with it open.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "MainWindowHost.h"
#include "PinCommands.h"
#include "PinnedCases.h"
#include "ScenarioCommands.h"
#include "Unit1.h"

namespace ventaro {
namespace {

std::unique_ptr<TForm1> WindowWithPins(int64_t pins, ProjectHost*& host)
{
    auto form = std::make_unique<TForm1>();
    form->FormCreate();
    host = new MainWindowHost(*form);
    AddScenarioCommands(*host);
    form->show();
    host->amendDocument([pins](ProjectDocument& document) {
        for (int64_t i = 0; i < pins; ++i) PinCurrentCase(document, NextPinName(document.scenarios));
    });
    QApplication::processEvents();
    return form;
}

void OpenCompare(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ProjectHost* host = nullptr;
        std::unique_ptr<TForm1> form = WindowWithPins(state.range(0), host);
        state.ResumeTiming();
        ShowCompareWindow(*host);
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenCompare)->Arg(20)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void CloseWithCompareOpen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ProjectHost* host = nullptr;
        std::unique_ptr<TForm1> form = WindowWithPins(state.range(0), host);
        ShowCompareWindow(*host);
        QApplication::processEvents();
        state.ResumeTiming();
        form->close();
        form.reset();
    }
}
BENCHMARK(CloseWithCompareOpen)->Arg(20)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ventaro
