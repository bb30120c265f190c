#pragma once
// Runs a slice of a sweep's cells through the same project run as Calculate and --batch, on
// several threads. Each cell's result is stored at its index, so the results are the same for any
// number of threads. No Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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

// The same run, its cells handed on in blocks as they are done instead of kept: `format` turns a
// block (cells [first, first + (end - begin)) of the grid's order) into text on the worker thread
// that ran it, and `emit` takes the texts on the calling thread, in cell order, joined into pieces
// of about `pieceBytes`: the calling thread runs cells too and puts out what is ready between its
// own blocks, then the rest as the other threads finish it. The progress is reported as
// cells are emitted. The memory is checked as for RunSweep, though no cells are kept. An `emit`
// that returns false ends the run; the result is false when it or the control ended it.
using SweepBlockFormat = std::function<std::string(int64_t first, const SweepCell* begin, const SweepCell* end)>;
using SweepEmit = std::function<bool(const std::string& text)>;
bool StreamSweep(const SweepPlan& plan, SweepSlice slice, const SweepControl& control,
                 const SweepBlockFormat& format, const SweepEmit& emit, std::size_t pieceBytes = 1 << 16);

int SweepThreadCount(const SweepControl& control, int64_t cells);

}  // namespace ventaro
