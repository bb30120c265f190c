#pragma once
// Runs a plan's draws through the project and exploration calculation on several threads. Each
// draw's result is stored at its index, so the results are the same for any number of threads.
// Per draw only the two rates are kept (16 bytes); a failed draw also leaves its index and
// message, held once per distinct message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DrawPlan.h"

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
    std::vector<DrawFailure> failures;     // ascending by index
    std::vector<std::string> messages;     // in the order of their first failing draw
};

// nullopt when cancelled: a cancelled run gives nothing partial.
std::optional<DrawResults> RunDraws(const DrawPlan& plan, const RunControl& control = {});

}  // namespace ventaro
