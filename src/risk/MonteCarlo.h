#pragma once
// Runs a plan's draws through the project and exploration calculation on several threads. Each
// draw's result is stored at its index, so the results are the same for any number of threads.
// Per draw only what the statistics need is kept: the two rates, both NPVs, the break-even price
// and which flows reach the hurdle by their NPV (41 bytes), and where the document asks for the
// steam field's schedule its NPV and break-even price too (57 bytes); a failed draw also leaves its
// index and message, held once per distinct message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DrawPlan.h"
#include "Outcomes.h"

namespace ventaro {

struct RunControl {
    int threads = 0;  // 0: one per core
    // Asked between small batches of draws, from any worker thread; true ends the run with nothing.
    std::function<bool()> cancelled;
    // Draws done so far, reported from the calling thread only, rising.
    std::function<void(int64_t done, int64_t total)> progress;
};

struct DrawFailure {
    int64_t index;
    int message;  // into DrawResults::messages
};

struct DrawResults {
    std::vector<double> projectRates;      // NaN: no rate, or a failed draw
    std::vector<double> explorationRates;  // the same
    std::vector<double> projectNpvs;       // NaN: no NPV, or a failed draw
    std::vector<double> explorationNpvs;   // the same
    std::vector<double> breakEvenPrices;   // the same
    // Empty unless the document keeps the schedule's outcomes (KeepsScheduleOutcomes); NaN the same.
    std::vector<double> scheduleNpvs;
    std::vector<double> scheduleBreakEvenPrices;
    // Empty unless the document uses the finance view (KeepsFinanceOutcomes); NaN the same.
    std::vector<double> equityRates;
    std::vector<double> minDSCRs;
    std::vector<uint8_t> npvAtHurdle;      // HurdleNpv::Reached of each draw
    std::vector<DrawFailure> failures;     // ascending by index
    std::vector<std::string> messages;     // in the order of their first failing draw
};

const std::vector<double>& ValuesOf(const DrawResults& results, Outcome outcome);

// The hurdle is a fraction per year. nullopt when cancelled: a cancelled run gives nothing partial.
std::optional<DrawResults> RunDraws(const DrawPlan& plan, double hurdle, const RunControl& control = {});

}  // namespace ventaro
