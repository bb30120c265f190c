#include "MemoryEstimate.h"

#include <exception>
#include <fstream>
#include <limits>
#include <string>

#include "CalcError.h"

namespace ventaro {
namespace {

constexpr uint64_t kYearBytes = sizeof(long double);
// The exploration's peak: the project's cash flow and operating flow, the exploration share, and
// the subtraction's two working copies and its result. The project's own peak (a join or a scaling
// with its copy and result beside the operating flow) is lower.
constexpr uint64_t kModelArraysAtPeak = 6;
constexpr uint64_t kScheduleEntryBytes = sizeof(int16_t);

uint64_t Count(int64_t count) { return count > 0 ? static_cast<uint64_t>(count) + 1 : 1; }

// a * b + c, saturating: an absurd count must not wrap round to a small estimate.
uint64_t MultiplyAdd(uint64_t a, uint64_t b, uint64_t c)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    if (b != 0 && a > (kMax - c) / b) return kMax;
    return a * b + c;
}

}  // namespace

uint64_t CalculationPeakBytes(int64_t years, int64_t campaigns, uint64_t shownBytesPerYear)
{
    const uint64_t perYear = MultiplyAdd(shownBytesPerYear, 1, kModelArraysAtPeak * kYearBytes);
    return MultiplyAdd(Count(years), perYear, MultiplyAdd(Count(campaigns), kScheduleEntryBytes, 0));
}

uint64_t AvailableMemoryBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    const std::string key = "MemAvailable:";
    for (std::string line; std::getline(meminfo, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        try {
            return MultiplyAdd(std::stoull(line.substr(key.size())), 1024, 0);  // given in kB
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

void CheckCalculationFits(uint64_t needed, uint64_t available, uint64_t released)
{
    if (available == 0) return;
    if (needed > MultiplyAdd(released, 1, available)) throw CalcError(msg::kOutOfMemory);
}

void CheckCalculationFitsNow(uint64_t needed, uint64_t released, const std::function<uint64_t()>& available)
{
    if (needed <= kAlwaysFitsBytes) return;
    CheckCalculationFits(needed, available(), released);
}

}  // namespace ventaro
