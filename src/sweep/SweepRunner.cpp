#include "SweepRunner.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "CalcError.h"
#include "MemoryEstimate.h"
#include "numtext.h"

namespace ventaro {
namespace {

// About half a millisecond of work: prompt cancels and an even spread, and a counter seldom touched.
constexpr int64_t kGroup = 8;

class CellRunner {
public:
    CellRunner(const SweepPlan& plan, SweepSlice slice, const SweepControl& control, std::vector<SweepCell>& cells)
        : plan_(plan), slice_(slice), control_(control), cells_(cells)
    {
    }

    void Work(bool reportsProgress)
    {
        ProjectDocument document = plan_.document;
        const int64_t total = slice_.end - slice_.begin;
        for (;;) {
            if (stop_.load(std::memory_order_relaxed)) return;
            if (control_.cancelled && control_.cancelled()) {
                stop_.store(true);
                return;
            }
            const int64_t first = next_.fetch_add(kGroup, std::memory_order_relaxed);
            if (first >= total) return;
            const int64_t end = std::min(first + kGroup, total);
            for (int64_t i = first; i < end; ++i) {
                plan_.LayCell(slice_.begin + i, document);
                cells_[static_cast<std::size_t>(i)] = CellOf(RunScenario(document), document);
            }
            const int64_t done = done_.fetch_add(end - first, std::memory_order_relaxed) + (end - first);
            if (reportsProgress && control_.progress) control_.progress(done, total);
        }
    }

    bool cancelled() const { return stop_.load(); }

private:
    const SweepPlan& plan_;
    const SweepSlice slice_;
    const SweepControl& control_;
    std::vector<SweepCell>& cells_;
    std::atomic<int64_t> next_{0};
    std::atomic<int64_t> done_{0};
    std::atomic<bool> stop_{false};
};

// The longest period any cell calculates: construction plus commercial years, the commercial
// period's largest step when it is swept. A text that is no number fails its cells, which hold
// nothing.
int64_t LongestYears(const SweepPlan& plan)
{
    int64_t construction = plan.document.constructionYears;
    std::vector<std::string> periods{plan.document.commercialPeriod};
    for (const SweepAxis& axis : plan.axes) {
        if (axis.input->text == &ProjectDocument::commercialPeriod) periods = axis.texts;
        if (IsConstructionYears(*axis.input)) construction = kMostConstructionYears;
    }
    int64_t longest = 0;
    for (const std::string& period : periods) {
        try {
            longest = std::max<int64_t>(longest, ParseInteger(period));
        } catch (const CalcError&) {
        }
    }
    return construction + longest;
}

std::string Megabytes(uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace

SweepSlice WholeGrid(const SweepPlan& plan) { return {0, plan.CellCount()}; }

SweepSlice ShardOf(const SweepPlan& plan, int index, int count)
{
    const int64_t cells = plan.CellCount();
    return {cells * (index - 1) / count, cells * index / count};
}

int SweepThreadCount(const SweepControl& control, int64_t cells)
{
    const int threads =
        control.threads > 0 ? control.threads : static_cast<int>(std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp<int64_t>(threads, 1, std::max<int64_t>(1, (cells + kGroup - 1) / kGroup)));
}

uint64_t SweepPeakBytes(const SweepPlan& plan, SweepSlice slice, int threads)
{
    const int64_t years = LongestYears(plan);
    // A campaign at most every year; each thread also holds its document and a result's copies.
    const uint64_t perThread = CalculationPeakBytes(years, years, 0) + sizeof(ScenarioResult) +
                               static_cast<uint64_t>(std::max<int64_t>(years, 0)) * 4 * sizeof(long double);
    const uint64_t cells = static_cast<uint64_t>(std::max<int64_t>(slice.end - slice.begin, 0));
    return cells * sizeof(SweepCell) + static_cast<uint64_t>(threads) * perThread;
}

void CheckSweepFits(const SweepPlan& plan, SweepSlice slice, int threads, uint64_t available)
{
    const uint64_t needed = SweepPeakBytes(plan, slice, threads);
    if (available != 0 && needed > available)
        throw SweepError("the sweep of " + std::to_string(slice.end - slice.begin) + " cells needs about " +
                         Megabytes(needed) + ", more than the " + Megabytes(available) + " available");
}

std::optional<std::vector<SweepCell>> RunSweep(const SweepPlan& plan, SweepSlice slice, const SweepControl& control)
{
    const int64_t total = std::max<int64_t>(slice.end - slice.begin, 0);
    const int threads = SweepThreadCount(control, total);
    CheckSweepFits(plan, slice, threads, AvailableMemoryBytes());
    std::vector<SweepCell> cells(static_cast<std::size_t>(total));
    CellRunner runner(plan, slice, control, cells);
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back([&runner] { runner.Work(false); });
    runner.Work(true);
    for (std::thread& helper : helpers) helper.join();
    if (runner.cancelled()) return std::nullopt;
    return cells;
}

}  // namespace ventaro
