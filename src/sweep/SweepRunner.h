#pragma once
// Runs a slice of a sweep's cells through the same project run as Calculate and --batch, on
// several threads. Each cell's result is stored at its index, so the results are the same for any
// number of threads. No Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "SweepCell.h"
#include "SweepGrid.h"

namespace ventaro {

// Cells [begin, end) of the grid's order.
struct SweepSlice {
    int64_t begin = 0;
    int64_t end = 0;
};
SweepSlice WholeGrid(const SweepPlan& plan);
// The `index`-th (from 1) of `count` equal slices of the grid's order: the slices in order make the
// whole grid, every cell in exactly one.
SweepSlice ShardOf(const SweepPlan& plan, int index, int count);

struct SweepControl {
    int threads = 0;  // 0: one per core
    // Asked between small groups of cells, from any worker thread; true ends the run with nothing.
    std::function<bool()> cancelled;
    // Cells done so far, reported from the calling thread only, rising.
    std::function<void(int64_t done, int64_t total)> progress;
};

// Bytes a run holds at its peak: the slice's cells and each thread's calculation at the grid's
// longest period.
uint64_t SweepPeakBytes(const SweepPlan& plan, SweepSlice slice, int threads);
// Throws SweepError, with the estimate, when the run would not fit in `available` bytes (0: unknown,
// nothing refused).
void CheckSweepFits(const SweepPlan& plan, SweepSlice slice, int threads, uint64_t available);

// The slice's cells in order; nullopt when cancelled (a cancelled run gives nothing partial).
// Checks the memory first (CheckSweepFits against what the system has available).
std::optional<std::vector<SweepCell>> RunSweep(const SweepPlan& plan, SweepSlice slice,
                                               const SweepControl& control = {});

int SweepThreadCount(const SweepControl& control, int64_t cells);

}  // namespace ventaro
