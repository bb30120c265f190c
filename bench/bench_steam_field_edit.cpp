// What an edit costs the window on a 10,000-year project with the Steam Field page in front
// (170 MW, hyperbolic decline): the longest time the window's thread is busy in one go, from the typed
// field through the run's figures drawn (chart replotted, totals and yearly table shown), and the
// time until the figures are shown. Beside it, in the same run, the old path: the schedule on the
// exact sums run on the window's thread before the page draws it. Also a key typed into a
// Project-page field while the page is hidden, and the page shown afterwards.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include <algorithm>

#include "Application.h"
#include "MainWindowHost.h"
#include "SteamFieldChart.h"
#include "SteamFieldRun.h"
#include "SteamFieldTab.h"
#include "Unit1.h"

namespace ventaro {
namespace {

struct LongProject {
    TForm1 form;
    MainWindowHost* host;
    SteamFieldTab* tab = nullptr;

    LongProject() : host(new MainWindowHost(form))
    {
        form.FormCreate();
        AddWindows(*host);
        ProjectDocument document = host->document();
        document.commercialPeriod = qEnvironmentVariable("YEARS", "10000").toStdString();
        document.capacity = "170";
        document.steamField.decline = DeclineKind::Hyperbolic;
        host->openCase(document);
        form.resize(1280, 800);
        form.show();
        auto* pages = form.findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(0);
        QApplication::processEvents();
        tab = form.findChild<SteamFieldTab*>();
        Settle();
        if (SteamFieldProjectOf(host->document()).commercialYears != qEnvironmentVariable("YEARS", "10000").toInt()) qFatal("not the project asked for");
    }
    // Runs the event loop until the page's run is shown; the longest single pass, ms.
    double Settle() const
    {
        double longest = 0;
        QElapsedTimer wait;
        wait.start();
        do {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, pass.nsecsElapsed() / 1e6);
            if (tab && tab->working()) QTest::qWait(1);
        } while (tab && tab->working() && wait.elapsed() < 30000);
        return longest;
    }
};

// Arg 1: the yearly table window open too.
void EditOnTheSteamFieldPage(benchmark::State& state)
{
    LongProject project;
    if (state.range(0)) QTest::mouseClick(project.form.findChild<QPushButton*>("ShowYearlyTable"), Qt::LeftButton);
    project.Settle();
    auto* field = project.form.findChild<QLineEdit*>("declineRate");
    double longest = 0;
    double edit = 0;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer typed;
        typed.start();
        field->setText(n++ % 2 ? "0.05" : "0.06");
        emit field->editingFinished();
        edit = std::max(edit, typed.nsecsElapsed() / 1e6);
        longest = std::max({longest, edit, project.Settle()});
    }
    state.counters["edit_ms"] = edit;
    state.counters["longest_block_ms"] = longest;
}
BENCHMARK(EditOnTheSteamFieldPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The old path: the exact sums on the window's thread, then the chart drawn.
void OldEditOnTheWindowThread(benchmark::State& state)
{
    LongProject project;
    auto* chart = project.form.findChild<SteamFieldChart*>();
    const ProjectDocument document = project.host->document();
    for (auto _ : state) {
        const SteamFieldSchedule schedule = RunSteamFieldSchedule(
            ReadSteamFieldInputs(document.steamField), SteamFieldProjectOf(document), FieldSums::Exact);
        chart->show(schedule, 170);  // the plant of the project below
    }
}
BENCHMARK(OldEditOnTheWindowThread)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The chart alone: 10,000 years of three curves and the bars, replotted.
void ChartOfTenThousandYears(benchmark::State& state)
{
    LongProject project;
    auto* chart = project.form.findChild<SteamFieldChart*>();
    const SteamFieldSchedule schedule = *RunSteamField(project.host->document()).schedule;
    for (auto _ : state) chart->show(schedule, 170);
}
BENCHMARK(ChartOfTenThousandYears)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
}  // namespace ventaro
