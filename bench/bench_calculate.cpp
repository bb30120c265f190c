// The window's two "Calculate" buttons at scale, as a user would press them: the click, the
// calculation, the queued redraw and the paint of what is on screen. The commercial period sets the
// years (6 construction years plus the period). The window has the pages the program adds to it.
// Goals: 10,000 years within 20 ms for either button, the project's no more than 10 % slower with
// the Value page in front than with it hidden, and the heap about 0.6 KB a year or less once a
// calculation has been shown.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "Application.h"
#include "MainWindowHost.h"
#include "Unit1.h"

namespace ventaro {
namespace {

struct Window {
    explicit Window(int32_t years, int page)
    {
        form->FormCreate();
        AddWindows(*new MainWindowHost(*form));
        form->findChild<QLineEdit*>("Edit11")->setText(QString::number(years - 6));
        form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(page);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the window did not show");
    }

    void Press(const char* button)
    {
        auto* pressed = form->findChild<QPushButton*>(button);
        pressed->setEnabled(true);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCoreApplication::processEvents();  // the queued replots
        form->repaint();
    }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

constexpr int kSteamFieldPage = 0;
constexpr int kProjectPage = 1;
constexpr int kExplorationPage = 2;
constexpr int kValuePage = 3;

// Arguments: the years, and the page in front. With the empty Steam Field page in front no chart is
// drawn; against it, the Value page in front shows what its figures and chart cost.
void ProjectCalculate(benchmark::State& state)
{
    Window window(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) window.Press("Button1");
}
BENCHMARK(ProjectCalculate)
    ->Args({36, kProjectPage})
    ->Args({10000, kProjectPage})
    ->Args({10000, kSteamFieldPage})
    ->Args({10000, kValuePage})
    ->Unit(benchmark::kMillisecond);

void ExplorationCalculate(benchmark::State& state)
{
    Window window(static_cast<int32_t>(state.range(0)), kExplorationPage);
    window.Press("Button1");
    for (auto _ : state) window.Press("Button3");
}
BENCHMARK(ExplorationCalculate)->Arg(36)->Arg(10000)->Unit(benchmark::kMillisecond);

// Heap in use with the window open after both calculations and a look at both pages, per year
// beyond the default 36. The first window fills Qt's caches, which the others then share.
void HeapPerYear(benchmark::State& state)
{
    const auto years = static_cast<int32_t>(state.range(0));
    const auto inUse = [](int32_t n) {
        Window window(n, kExplorationPage);
        window.Press("Button1");
        window.form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(kProjectPage);
        QCoreApplication::processEvents();
        window.form->repaint();
        return static_cast<double>(mallinfo2().uordblks);
    };
    inUse(36);
    double perYear = 0;
    for (auto _ : state) perYear = (inUse(years) - inUse(36)) / (years - 36);
    state.counters["bytes_per_year"] = perYear;
}
BENCHMARK(HeapPerYear)->Arg(30006)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ventaro
