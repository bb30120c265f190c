#pragma once
// What a calculation will hold at once, estimated from its year count before anything is allocated,
// and whether that fits in the memory the system can give now. A calculation too large for the
// machine answers "Out of memory" at once, instead of growing until the system stops the program.
#include <cstdint>

namespace ventaro {

// Bytes at the peak of a project calculation and the exploration that follows it, over `years`
// years with `campaigns` make-up campaigns: the model's year arrays and their working copies held
// at once, the campaign schedule, and `shownBytesPerYear` for what a front end keeps of each year
// (bars, listing text). Negative counts count as none.
uint64_t CalculationPeakBytes(int64_t years, int64_t campaigns, uint64_t shownBytesPerYear);

// The memory the system can give without swapping (MemAvailable), in bytes; 0 when it does not say.
uint64_t AvailableMemoryBytes();

// Throws "Out of memory" when `needed` exceeds `available` plus `released` (what the results being
// replaced hold and give back as they go). An unknown availability (0) refuses nothing.
void CheckCalculationFits(uint64_t needed, uint64_t available, uint64_t released);

}  // namespace ventaro
