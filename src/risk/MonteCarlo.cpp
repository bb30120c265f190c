/*
 * Spreads a plan's draws over threads and gathers their figures into arrays indexed by draw.
 * RunDraws sizes the arrays, then the calling thread and its helpers claim batches from one shared
 * counter until the draws run out or a cancel stops them. Each draw is laid into the thread's own
 * document, run as a scenario and stored at its index, so the writers need no lock. Failures
 * gather per thread and are merged and numbered only after the join.
 */
#include "MonteCarlo.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include "HurdleNpv.h"
#include "Scenario.h"

namespace ventaro {
namespace {

// Small enough for prompt cancels and an even spread over threads, large enough that the shared
// counter is rarely touched.
constexpr int64_t kBatch = 32;

// Holds the text itself, as message numbers are only given out once the threads have joined.
struct Failure {
    int64_t index;
    std::string message;
};

class DrawRunner {
public:
    DrawRunner(const DrawPlan& plan, double hurdle, const RunControl& control, DrawResults& results)
        : plan_(plan),
          hurdle_(hurdle),
          control_(control),
          results_(results),
          keepsSchedule_(KeepsScheduleOutcomes(plan.document)),
          keepsFinance_(KeepsFinanceOutcomes(plan.document))
    {
    }

    void Work(std::vector<Failure>& failures, bool reportsProgress)
    {
        // The plan is shared by the threads and only read; draws are written into this copy, which
        // is made once per thread and reused for each of its draws.
        ProjectDocument document = plan_.document;
        HurdleNpv hurdleNpv(hurdle_, document.discounting);
        for (;;) {
            if (stop_.load(std::memory_order_relaxed)) return;
            if (control_.cancelled && control_.cancelled()) {
                stop_.store(true);
                cancelled_.store(true);
                return;
            }
            // Claims never overlap. With 100 draws they start at 0, 32, 64 and 96; the last is cut
            // to 96..99, and a later claim of 128 or more ends its thread.
            const int64_t first = next_.fetch_add(kBatch, std::memory_order_relaxed);
            if (first >= plan_.count) return;
            const int64_t end = std::min(first + kBatch, plan_.count);
            for (int64_t index = first; index < end; ++index) Draw(index, document, hurdleNpv, failures);
            const int64_t done = done_.fetch_add(end - first, std::memory_order_relaxed) + (end - first);
            if (reportsProgress && control_.progress) control_.progress(done, plan_.count);
        }
    }

    bool cancelled() const { return cancelled_.load(); }

private:
    void Draw(int64_t index, ProjectDocument& document, HurdleNpv& hurdleNpv, std::vector<Failure>& failures)
    {
        LayDraw(plan_, index, document);
        // Without the document asking for it the schedule costs nothing: this is RunScenario then.
        const ScenarioResult result = RunScenarioWithSchedule(document);
        ScenarioRates rates = RatesOf(result, document);
        if (!rates.error.empty()) {
            // The message is moved out before the figures become NaN; the stores below still run,
            // so a failed draw fills its slots like any other.
            failures.push_back({index, std::move(rates.error)});
            ClearFigures(rates);
        }
        const auto at = static_cast<size_t>(index);
        results_.projectRates[at] = rates.projectIRR;
        results_.explorationRates[at] = rates.explorationIRR;
        results_.projectNpvs[at] = rates.projectNPV;
        results_.explorationNpvs[at] = rates.explorationNPV;
        results_.breakEvenPrices[at] = rates.breakEvenPrice;
        results_.npvAtHurdle[at] = hurdleNpv.Reached(result);
        // These arrays are empty unless kept. The flags rest on the same tests KeptOutcomes uses
        // when RunDraws sizes the arrays, so a write here stays in bounds.
        if (keepsSchedule_) {
            results_.scheduleNpvs[at] = rates.scheduleNPV;
            results_.scheduleBreakEvenPrices[at] = rates.scheduleBreakEvenPrice;
        }
        if (keepsFinance_) {
            results_.equityRates[at] = rates.equityIRR;
            results_.minDSCRs[at] = rates.minDSCR;
        }
    }

    const DrawPlan& plan_;
    const double hurdle_;
    const RunControl& control_;
    DrawResults& results_;
    const bool keepsSchedule_;
    const bool keepsFinance_;
    // The counters only hand out and add up numbers, so relaxed order is enough; the join in
    // RunDraws makes the stored results visible to the caller.
    std::atomic<int64_t> next_{0};
    std::atomic<int64_t> done_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> cancelled_{false};
};

int ThreadCount(const RunControl& control, int64_t count)
{
    // hardware_concurrency may give 0 when it cannot tell, which the clamp raises to 1. 100 draws
    // make (100 + 31) / 32 = 4 batches, so 16 cores start only 4 threads. The clamp needs a count
    // of at least 1.
    int threads =
        control.threads > 0 ? control.threads : static_cast<int>(std::thread::hardware_concurrency());
    const int64_t batches = (count + kBatch - 1) / kBatch;
    return static_cast<int>(std::clamp<int64_t>(threads, 1, batches));
}

// Messages numbered in the order of their first failing draw, so the numbers do not depend on
// which thread met a message first.
void CollectFailures(std::vector<std::vector<Failure>>& perThread, DrawResults& results)
{
    std::vector<Failure> all;
    for (auto& failures : perThread)
        for (auto& failure : failures) all.push_back(std::move(failure));
    std::sort(all.begin(), all.end(), [](const Failure& a, const Failure& b) { return a.index < b.index; });
    std::map<std::string, int> numbers;
    for (auto& failure : all) {
        // emplace keeps the number a message already has: failures A at draw 3, B at 7 and A at 9
        // get the numbers 0, 1 and 0.
        const auto [it, added] = numbers.emplace(failure.message, static_cast<int>(results.messages.size()));
        if (added) results.messages.push_back(failure.message);
        results.failures.push_back({failure.index, it->second});
    }
}

// For results and const results alike.
template <typename Results>
auto& ValuesIn(Results& results, Outcome outcome)
{
    switch (outcome) {
        case Outcome::ProjectRate:
            return results.projectRates;
        case Outcome::ExplorationRate:
            return results.explorationRates;
        case Outcome::ProjectNpv:
            return results.projectNpvs;
        case Outcome::ExplorationNpv:
            return results.explorationNpvs;
        case Outcome::ScheduleNpv:
            return results.scheduleNpvs;
        case Outcome::ScheduleBreakEvenPrice:
            return results.scheduleBreakEvenPrices;
        case Outcome::EquityRate:
            return results.equityRates;
        case Outcome::MinDSCR:
            return results.minDSCRs;
        case Outcome::BreakEvenPrice:
            break;
    }
    return results.breakEvenPrices;
}

}  // namespace

const std::vector<double>& ValuesOf(const DrawResults& results, Outcome outcome)
{
    return ValuesIn(results, outcome);
}

std::optional<DrawResults> RunDraws(const DrawPlan& plan, double hurdle, const RunControl& control)
{
    DrawResults results;
    const auto count = static_cast<size_t>(plan.count);
    // Sized before any thread starts, as the threads write by index and must not meet a
    // reallocation.
    for (const Outcome outcome : KeptOutcomes(plan.document)) ValuesIn(results, outcome).resize(count);
    results.npvAtHurdle.resize(count);
    DrawRunner runner(plan, hurdle, control, results);
    const int threads = ThreadCount(control, plan.count);
    std::vector<std::vector<Failure>> failures(static_cast<size_t>(threads));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back([&runner, &failures, t] { runner.Work(failures[t], false); });
    runner.Work(failures[0], true);
    for (std::thread& helper : helpers) helper.join();
    // Work asks for a cancel before it claims, so one raised after the last batch can still end
    // here and drop the results.
    if (runner.cancelled()) return std::nullopt;
    CollectFailures(failures, results);
    return results;
}

}  // namespace ventaro
