#pragma once
// What a calculation will hold at once, estimated from its year count before anything is allocated,
// and whether that fits in the memory the system can give now. A calculation too large for the
// machine answers "Out of memory" at once, instead of growing until the system stops the program.
#include <cstdint>
#include <functional>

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

// Estimates up to this size are not checked with the system. 16 MiB is a small part of what any
// machine that runs a desktop session has free; one with less left is already paging programs out,
// and only there could the answer refuse such a calculation. Asking reads the kernel's memory
// figures, a sixth of a default project's calculation and more when many processes ask at once,
// while a default project estimates a few kilobytes: the system is asked from about 170,000 years
// on (24,000 with the window's charts and listing).
inline constexpr uint64_t kAlwaysFitsBytes = uint64_t{16} << 20;

// CheckCalculationFits with the memory available asked of `available` (the system, unless a test
// answers), and only when `needed` exceeds kAlwaysFitsBytes.
void CheckCalculationFitsNow(uint64_t needed, uint64_t released,
                             const std::function<uint64_t()>& available = AvailableMemoryBytes);

}  // namespace ventaro
