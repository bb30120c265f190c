#include "MatInv.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "FloatChecks.h"
#include "numtext.h"

namespace ventaro {

namespace {

// Zero when the system does not tell; the allocator's own failure is then the only limit.
uint64_t PhysicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const auto wide = static_cast<uint64_t>(pages);
    const auto size = static_cast<uint64_t>(pageSize);
    if (wide > std::numeric_limits<uint64_t>::max() / size) return std::numeric_limits<uint64_t>::max();
    return wide * size;
}

// The routine's private copy: years missing from the caller's array read as zero, extra ones are
// dropped.
DArray CopyToLength(const DArray& source, int64_t length)
{
    DArray copy = NewYearArray<long double>(length);
    const auto kept = std::min(source.size(), copy.size());
    std::copy_n(source.begin(), kept, copy.begin());
    return copy;
}

}  // namespace

void CheckYearArrayLength(int64_t length, std::size_t elementSize)
{
    if (length < 0) throw CalcError(msg::kRangeCheck);
    // Asked once: the answer costs a system call and does not change during a run.
    static const uint64_t limit = PhysicalMemoryBytes() / 4;
    if (limit == 0 || elementSize == 0) return;
    if (static_cast<uint64_t>(length) > limit / elementSize) throw CalcError(msg::kOutOfMemory);
}

void ResizeYearArray(DArray& array, int64_t length)
{
    CheckYearArrayLength(length, sizeof(long double));
    try {
        array.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        throw CalcError(msg::kOutOfMemory);
    } catch (const std::length_error&) {
        throw CalcError(msg::kOutOfMemory);
    }
}

DArray OnesArray(int32_t count)
{
    DArray result = NewYearArray<long double>(YearLength(count));
    for (int32_t year = 1; year <= count; ++year) result[year] = 1.0L;
    return result;
}

DArray SubtractArrays(const DArray& first, const DArray& second, int32_t count)
{
    const DArray a = CopyToLength(first, YearLength(count));
    const DArray b = CopyToLength(second, YearLength(count));
    DArray result = NewYearArray<long double>(YearLength(count));
    for (int32_t year = 1; year <= count; ++year) result[year] = CheckRange(a[year] - b[year]);
    return result;
}

DArray ScaleArray(const DArray& array, int32_t count, long double factor)
{
    const DArray a = CopyToLength(array, YearLength(count));
    DArray result = NewYearArray<long double>(YearLength(count));
    for (int32_t year = 1; year <= count; ++year) result[year] = CheckRange(a[year] * factor);
    return result;
}

DArray JoinArrays(const DArray& first, int32_t firstCount, const DArray& second, int32_t secondCount)
{
    const DArray a = CopyToLength(first, YearLength(firstCount));
    const DArray b = CopyToLength(second, YearLength(secondCount));
    // A second count of -1 would leave the result one element short of the first array's years.
    if (secondCount == -1 && firstCount >= 1) throw CalcError(msg::kRangeCheck);
    DArray result = NewYearArray<long double>(static_cast<int64_t>(firstCount) + secondCount + 1);
    // Byte copies: the years move bit for bit, whatever they hold.
    if (firstCount > 0) std::copy_n(a.begin() + 1, firstCount, result.begin() + 1);
    if (secondCount > 0) std::copy_n(b.begin() + 1, secondCount, result.begin() + firstCount + 1);
    return result;
}

double Interpolate(int32_t position, int32_t maximum, double low, double high)
{
    const long double share = CheckedDivide(position, maximum);
    const long double span = static_cast<long double>(high) - low;
    return StoreDouble(CheckRange(low + share * span));
}

}  // namespace ventaro
