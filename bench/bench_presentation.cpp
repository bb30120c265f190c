// Redrawing both charts and the listing after a calculation: the default 36 years must stay well
// inside one frame, a commercial period of 100,000 years within two seconds.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "CashFlowChart.h"
#include "MatInv.h"
#include "Presentation.h"

namespace ventaro {
namespace {

// A cash flow shaped like the default one: six construction years, then a profit that a make-up
// campaign lowers every fifth year; exploration takes a tenth of the profit.
struct Flows {
    explicit Flows(int32_t years) : project(NewYearArray<long double>(years + 1)), exploration(project)
    {
        const long double construction[] = {-4.230769L,  -12.692308L, -12.692308L,
                                            -59.230769L, -71.923077L, -59.230769L};
        for (int32_t year = 1; year <= years; ++year) {
            project[year] = year <= 6             ? construction[year - 1]
                            : (year - 6) % 5 == 0 ? 15.548231L
                                                  : 24.788231L;
            exploration[year] = project[year] > 0 ? project[year] * 0.9L : project[year];
        }
    }
    DArray project;
    DArray exploration;
};

// The exploration tab's chart and listing beside the project chart, at their window sizes.
struct Screen {
    Screen()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(&chart1);
        layout->addWidget(&chart2);
        layout->addWidget(&memo);
        chart1.setFixedSize(423, 354);
        chart2.setFixedSize(423, 345);
        memo.setFixedSize(147, 345);
        memo.setReadOnly(true);
        window.show();
    }
    QWidget window;
    CashFlowChart chart1;
    CashFlowChart chart2;
    QPlainTextEdit memo;
};

void RedrawAfterCalculation(benchmark::State& state)
{
    const auto years = static_cast<int32_t>(state.range(0));
    const Flows flows(years);
    Screen screen;
    for (auto _ : state) {
        PlotCashFlowClear(screen.chart1);
        PlotCashFlowAdd(screen.chart1, flows.project, years);
        ShowProjectCaptions(screen.chart1, 0.0862686, -220);
        ScaleCashFlowAxes(screen.chart1, screen.chart2, flows.project, years);
        PlotCashFlowClear(screen.chart2);
        ListExplorationYearsClear(screen.memo);
        PlotCashFlowAdd(screen.chart2, flows.exploration, years);
        ListExplorationYearsAdd(screen.memo, flows.project, flows.exploration, years);
        ShowExplorationCaptions(screen.chart2, 0.0785852, 16);
        // The queued replots, then the paint of everything on screen, the listing included.
        QCoreApplication::processEvents();
        screen.window.repaint();
    }
    state.counters["bars"] = screen.chart1.bars()->data()->size();
    state.counters["lines"] = screen.memo.document()->blockCount();
}
BENCHMARK(RedrawAfterCalculation)->Arg(36)->Arg(100006)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ventaro
