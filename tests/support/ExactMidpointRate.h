#pragma once
// The rate of return as it was before its midpoints' signs were bounded: every midpoint's NPV
// summed in 80-bit steps and its sign read off the sum. The reference the bounded signs must equal
// bit for bit, error for error, and the old path the benchmarks time beside the new one.
#include <cstdint>

#include "DiscountedSums.h"
#include "MatInv.h"
#include "RateSearch.h"

namespace ventaro::test {

inline int ExactSign(const DiscountedSums& sums, double rate)
{
    const double sum = sums.At(rate);
    return (sum > 0.0) - (sum < 0.0);
}

inline double ExactMidpointRate(DArray& years, int32_t count)
{
    return InternalRateOfReturnBy(years, count, &ExactSign);
}

}  // namespace ventaro::test
