#pragma once
// Year arrays: an array over n years has n + 1 elements, element y holds year y (from 1) and
// element 0 is zero and never used. Routines never change an input array: missing years read as
// zero, extra years are ignored, and every result is a new array.
// A count below -1 (a negative length) throws "Range check error"; a length that cannot be
// allocated throws "Out of memory".
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "CalcError.h"

namespace ventaro {

using DArray = std::vector<long double>;
using IArray = std::vector<int32_t>;

// Throws "Range check error" for a negative length and "Out of memory" for one whose bytes
// would not fit comfortably in the machine's memory: zeroing such an array would get the program
// killed instead of failing.
void CheckYearArrayLength(int64_t length, std::size_t elementSize);

// A zeroed array of the given length (not count): the one way year arrays are allocated.
template <typename T>
std::vector<T> NewYearArray(int64_t length)
{
    CheckYearArrayLength(length, sizeof(T));
    try {
        return std::vector<T>(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        throw CalcError(msg::kOutOfMemory);
    } catch (const std::length_error&) {
        throw CalcError(msg::kOutOfMemory);
    }
}

// The length of an array over `count` years, formed in 64 bits so that no count wraps.
inline int64_t YearLength(int32_t count) { return static_cast<int64_t>(count) + 1; }

// Sets the caller's array to the given length (not count), appending zero years or cutting off the
// years beyond it. Throws as NewYearArray does, leaving the array unchanged.
void ResizeYearArray(DArray& array, int64_t length);

DArray OnesArray(int32_t count);
DArray SubtractArrays(const DArray& first, const DArray& second, int32_t count);
DArray ScaleArray(const DArray& array, int32_t count, long double factor);
// Years 1..firstCount of first, then years 1..secondCount of second, copied bit for bit.
// A second count of -1 after one or more first years throws "Range check error": the result
// would be too short for the first array's years.
DArray JoinArrays(const DArray& first, int32_t firstCount, const DArray& second, int32_t secondCount);

// low + position / maximum * (high - low) in extended precision, rounded to double.
// A maximum of 0 throws "Floating point division by zero" ("Invalid floating point operation"
// when the position is 0 too).
double Interpolate(int32_t position, int32_t maximum, double low, double high);

}  // namespace ventaro
