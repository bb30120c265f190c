#include "SweepRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CalcError.h"
#include "MemoryEstimate.h"
#include "numtext.h"

namespace ventaro {
namespace {

// About half a millisecond of work: prompt cancels and an even spread, and a counter seldom touched.
constexpr int64_t kGroup = 8;

// Hands out groups of cells to the threads that ask and runs them; `done` takes each group's
// cells, on the thread that ran them.
class CellRunner {
public:
    using GroupDone = std::function<void(int64_t first, std::vector<SweepCell>& cells)>;

    CellRunner(const SweepPlan& plan, SweepSlice slice, const SweepControl& control, GroupDone done)
        : plan_(plan), slice_(slice), control_(control), done_(std::move(done))
    {
    }

    // `betweenGroups`, when given, runs on this thread after each of its groups; false stops the run.
    void Work(bool reportsProgress, const std::function<bool()>& betweenGroups = {})
    {
        ProjectDocument document = plan_.document;
        std::vector<SweepCell> cells;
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
            cells.clear();
            for (int64_t i = first; i < end; ++i) {
                plan_.LayCell(slice_.begin + i, document);
                cells.push_back(CellOf(RunScenario(document), document));
            }
            done_(first, cells);
            const int64_t done = doneCells_.fetch_add(end - first, std::memory_order_relaxed) + (end - first);
            if (reportsProgress && control_.progress) control_.progress(done, total);
            if (betweenGroups && !betweenGroups()) {
                Stop();
                return;
            }
        }
    }

    void Stop() { stop_.store(true); }
    bool stopped() const { return stop_.load(); }

private:
    const SweepPlan& plan_;
    const SweepSlice slice_;
    const SweepControl& control_;
    GroupDone done_;
    std::atomic<int64_t> next_{0};
    std::atomic<int64_t> doneCells_{0};
    std::atomic<bool> stop_{false};
};

// The formatted groups, kept until the writer has taken every group before them.
class BlockQueue {
public:
    explicit BlockQueue(int64_t groups) : texts_(static_cast<std::size_t>(groups)), ready_(texts_.size()) {}

    void Put(int64_t group, std::string text)
    {
        bool awaited = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            texts_[static_cast<std::size_t>(group)] = std::move(text);
            ready_[static_cast<std::size_t>(group)] = true;
            awaited = group == next_;
        }
        // Only the group the writer waits for wakes it; it takes the ready ones after it as well.
        if (awaited) changed_.notify_one();
    }

    // Wakes the writer when the run ends before every group is put.
    void Close()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
        }
        changed_.notify_one();
    }

    // Waits until the next group in order is ready (true) or the queue is closed without it.
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return ready_[static_cast<std::size_t>(next_)] || closed_; });
        return ready_[static_cast<std::size_t>(next_)];
    }

    // Appends the next groups in order that are ready, while the piece is below pieceBytes.
    void TakeReady(std::string& piece, std::size_t pieceBytes, int64_t& taken)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        while (next_ < static_cast<int64_t>(texts_.size()) && ready_[static_cast<std::size_t>(next_)] &&
               piece.size() < pieceBytes) {
            std::string& text = texts_[static_cast<std::size_t>(next_)];
            piece += text;
            std::string().swap(text);
            ++next_;
            ++taken;
        }
    }

    bool Done() const { return next_ == static_cast<int64_t>(texts_.size()); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> texts_;
    std::vector<bool> ready_;
    int64_t next_ = 0;  // moved by the writer alone, under the lock
    bool closed_ = false;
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

// Rounds up, so a single byte reads as 1 MB and not 0.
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
    // hardware_concurrency may return 0, which the lower limit turns into 1. The upper limit is
    // the number of groups, so no thread starts without work: 20 cells take at most 3 threads. The
    // inner max keeps the limits in order when there are no cells.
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
    CellRunner runner(plan, slice, control, [&cells](int64_t first, std::vector<SweepCell>& group) {
        std::move(group.begin(), group.end(), cells.begin() + first);
    });
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back([&runner] { runner.Work(false); });
    runner.Work(true);
    for (std::thread& helper : helpers) helper.join();
    if (runner.stopped()) return std::nullopt;
    return cells;
}

bool StreamSweep(const SweepPlan& plan, SweepSlice slice, const SweepControl& control,
                 const SweepBlockFormat& format, const SweepEmit& emit, std::size_t pieceBytes)
{
    const int64_t total = std::max<int64_t>(slice.end - slice.begin, 0);
    const int threads = SweepThreadCount(control, total);
    CheckSweepFits(plan, slice, threads, AvailableMemoryBytes());
    const int64_t groups = (total + kGroup - 1) / kGroup;
    BlockQueue queue(groups);
    CellRunner runner(plan, slice, control, [&](int64_t first, std::vector<SweepCell>& group) {
        queue.Put(first / kGroup, format(slice.begin + first, group.data(), group.data() + group.size()));
    });
    std::string piece;
    int64_t taken = 0;
    // Puts out the blocks ready in order, in pieces of pieceBytes; false when `emit` failed.
    const auto writeReady = [&] {
        for (;;) {
            const int64_t before = taken;
            queue.TakeReady(piece, pieceBytes, taken);
            if (taken == before || piece.size() < pieceBytes) return true;
            const bool written = emit(piece);
            piece.clear();
            if (control.progress) control.progress(std::min(taken * kGroup, total), total);
            if (!written) return false;
        }
    };
    // Every thread computes, the calling one too, which also writes between its own groups: no
    // thread more than cores, none woken for each block. At the end it waits for the others'.
    std::atomic<int> working{threads};
    const auto leave = [&working, &queue] {
        // A stopped run leaves groups unput: the last worker out tells the writer not to wait.
        if (working.fetch_sub(1) == 1) queue.Close();
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back([&runner, &leave] {
            runner.Work(false);
            leave();
        });
    bool written = true;
    runner.Work(false, [&] { return written = writeReady(); });
    leave();
    while (written && !queue.Done() && queue.Wait()) written = writeReady();
    if (written && !runner.stopped() && !piece.empty()) {
        written = emit(piece);
        if (control.progress) control.progress(total, total);
    }
    if (!written) runner.Stop();
    for (std::thread& helper : helpers) helper.join();
    return written && !runner.stopped();
}

}  // namespace ventaro
