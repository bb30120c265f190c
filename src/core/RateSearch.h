#pragma once
// The rate of return's search (CashFlowMath.h) with the sign of the NPV at each of the bisection's
// midpoints told by a function of one's choosing. The function must give exactly the sign of
// DiscountedSums::At (-1, 0 or +1) and raise its faults, so the midpoints, the stop and the rate
// are the same bit for bit whichever is used.
#include <cstdint>

#include "DiscountedSums.h"
#include "MatInv.h"

namespace ventaro {

using NpvSign = int (*)(const DiscountedSums& sums, double rate);

// The program's: DiscountedSums::SignAt.
int BoundedNpvSign(const DiscountedSums& sums, double rate);

double InternalRateOfReturnBy(DArray& years, int32_t count, NpvSign sign);

}  // namespace ventaro
