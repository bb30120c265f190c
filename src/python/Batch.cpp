#include "Batch.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FinanceRun.h"
#include "ProjectFile.h"
#include "ResultsDict.h"
#include "Scenario.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// How long the calling thread lets results gather before it turns them into dicts, and how
// often it asks about Ctrl+C.
constexpr std::chrono::milliseconds kGather{2};
constexpr std::chrono::milliseconds kSignalPoll{100};
// How far the workers may run ahead of the conversion, so that the results waiting for it hold
// a few megabytes, not one calculation for every case.
constexpr std::size_t kAhead = 4096;

struct Case {
    std::optional<ProjectDocument> project;
    QByteArray line;  // a dict as its --batch line, when no project
};

template <typename Results>
struct Outcome {
    std::optional<Results> result;  // unless error
    std::string error;              // the line's {"error": ...}
};
// On the calling thread the run and its finance view themselves; from a worker their members as
// recorded there.
struct Run {
    Run(ScenarioResult run, const FinanceFigures* figures) : result(std::move(run))
    {
        if (figures) finance = *figures;
    }
    ScenarioResult result;
    std::optional<FinanceFigures> finance;
};

using RunOutcome = Outcome<Run>;
using RecordedOutcome = Outcome<RecordedResults>;

template <typename Results>
Outcome<Results> OutcomeOf(const Case& item, const ProjectDocument& base, std::size_t index)
{
    std::optional<ProjectDocument> read;
    if (!item.project) {
        ProjectReadResult parsed = ParseProjectCase(item.line, base, "line " + QString::number(index + 1));
        if (!parsed.document) return {{}, parsed.error.message.toStdString()};
        read = std::move(parsed.document);
    }
    const ProjectDocument& document = item.project ? *item.project : *read;
    ScenarioResult result = RunScenarioWithSchedule(document);
    if (!result.ok()) return {{}, result.error};
    if (!document.finance) return {Results(std::move(result), nullptr), {}};
    const FinanceAttempt finance = TryFinanceOf(result, document);
    if (!finance.result) return {{}, finance.error};
    return {Results(std::move(result), &finance.result->figures), {}};
}

py::dict DictOf(const Run& run) { return ResultsDict(run.result, run.finance ? &*run.finance : nullptr); }
py::dict DictOf(const RecordedResults& result) { return result.Dict(); }

template <typename Results>
py::object ResultOf(const Outcome<Results>& outcome)
{
    if (outcome.result) return DictOf(*outcome.result);
    py::dict error;
    error["error"] = py::str(outcome.error);
    return std::move(error);
}

std::vector<Case> CasesOf(const py::iterable& items)
{
    const py::object dumps = py::module_::import("json").attr("dumps");
    std::vector<Case> cases;
    for (const py::handle item : items) {
        // Copying many projects takes a while too.
        if (cases.size() % 4096 == 4095 && PyErr_CheckSignals() != 0) throw py::error_already_set();
        if (py::isinstance<ProjectDocument>(item))
            cases.push_back({item.cast<ProjectDocument>(), {}});
        else if (py::isinstance<py::dict>(item))
            cases.push_back({std::nullopt, QByteArray::fromStdString(dumps(item).cast<std::string>())});
        else
            throw py::type_error("a batch's case is a Project or a dict of a --batch line's keys");
    }
    return cases;
}

// The workers take cases in turn and mark each one done; the results stay where they are until
// the calling thread has turned them into dicts.
class BatchWork {
public:
    BatchWork(const std::vector<Case>& cases, const ProjectDocument& base)
        : cases_(cases), base_(base), outcomes_(cases.size()), done_(new std::atomic<bool>[cases.size()]())
    {
    }

    BatchWork(const BatchWork&) = delete;
    BatchWork& operator=(const BatchWork&) = delete;
    ~BatchWork() { Stop(); }

    void Start(int threads)
    {
        running_ = threads;
        for (int t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
    }

    void Stop()
    {
        stop_.store(true);
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
    }

    // The cases done from `from` on without a gap, waiting a little for the next one.
    std::size_t DoneFrom(std::size_t from)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait_for(lock, kGather, [&] { return running_ == 0; });
        while (from < cases_.size() && done_[from].load(std::memory_order_acquire)) ++from;
        return from;
    }

    RecordedOutcome Take(std::size_t index)
    {
        converted_.store(index + 1, std::memory_order_relaxed);
        return std::move(outcomes_[index]);
    }
    std::exception_ptr failure() const { return failure_; }

private:
    void Work()
    {
        try {
            for (std::size_t i; !stop_.load(std::memory_order_relaxed) && (i = next_.fetch_add(1)) < cases_.size();) {
                while (i >= converted_.load(std::memory_order_relaxed) + kAhead && !stop_.load())
                    std::this_thread::sleep_for(kGather);
                outcomes_[i] = OutcomeOf<RecordedResults>(cases_[i], base_, i);
                done_[i].store(true, std::memory_order_release);
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            stop_.store(true);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (--running_ == 0) finished_.notify_all();
    }

    const std::vector<Case>& cases_;
    const ProjectDocument& base_;
    std::vector<RecordedOutcome> outcomes_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> converted_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
    std::exception_ptr failure_;
    int running_ = 0;  // workers not yet returned; under mutex_ once they run
    std::vector<std::thread> workers_;
};

// One thread: the calling thread runs the cases itself, a few at a time with the GIL released,
// and turns each into its dict at once, so a result's memory is used again by the next case.
bool RunOnCallingThread(const std::vector<Case>& cases, const ProjectDocument& base, py::list& results)
{
    constexpr std::size_t kStep = 16;
    std::vector<RunOutcome> outcomes(kStep);
    auto asked = std::chrono::steady_clock::now();
    for (std::size_t first = 0; first < cases.size(); first += kStep) {
        const std::size_t end = std::min(first + kStep, cases.size());
        {
            py::gil_scoped_release released;
            for (std::size_t i = first; i < end; ++i) outcomes[i - first] = OutcomeOf<Run>(cases[i], base, i);
        }
        for (std::size_t i = first; i < end; ++i) {
            PyList_SET_ITEM(results.ptr(), static_cast<Py_ssize_t>(i), ResultOf(outcomes[i - first]).release().ptr());
            outcomes[i - first] = {};
        }
        if (std::chrono::steady_clock::now() - asked >= kSignalPoll) {
            if (PyErr_CheckSignals() != 0) return false;
            asked = std::chrono::steady_clock::now();
        }
    }
    return true;
}

}  // namespace

py::list RunBatch(const py::iterable& items, std::optional<int> threads, const ProjectDocument& base)
{
    const std::vector<Case> cases = CasesOf(items);
    py::list results(cases.size());
    if (cases.empty()) return results;
    const int wanted = threads.value_or(0) > 0 ? *threads : static_cast<int>(std::thread::hardware_concurrency());
    const int count = static_cast<int>(std::min<std::size_t>(std::max(wanted, 1), cases.size()));

    // The results hold no cycles: the collector, which would walk every dict made so far again
    // and again, waits until they are all made.
    struct Collector {
        const bool was = PyGC_Disable() != 0;
        ~Collector()
        {
            if (was) PyGC_Enable();
        }
    } collector;
    if (count == 1) {
        if (!RunOnCallingThread(cases, base, results)) throw py::error_already_set();
        return results;
    }
    BatchWork work(cases, base);  // its workers are joined however this ends
    bool raised = false;
    {
        py::gil_scoped_release released;
        work.Start(count);
        auto asked = std::chrono::steady_clock::now();
        for (std::size_t converted = 0; converted < cases.size() && !raised && !work.failure();) {
            const std::size_t ready = work.DoneFrom(converted);
            if (ready == converted && std::chrono::steady_clock::now() - asked < kSignalPoll) continue;
            py::gil_scoped_acquire gil;
            for (; converted < ready; ++converted)
                PyList_SET_ITEM(results.ptr(), static_cast<Py_ssize_t>(converted),
                                ResultOf(work.Take(converted)).release().ptr());
            if (std::chrono::steady_clock::now() - asked >= kSignalPoll) {
                raised = PyErr_CheckSignals() != 0;
                asked = std::chrono::steady_clock::now();
            }
        }
        work.Stop();
    }
    if (raised) throw py::error_already_set();
    if (work.failure()) std::rethrow_exception(work.failure());
    return results;
}

}  // namespace ventaro::python
