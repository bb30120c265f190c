#pragma once
// A flow's running total year by year, C_t = sum of CF_k (times d_k when discounted) over k <= t,
// summed in 80 bits and stored as doubles for a chart. Years from 1; M USD. The last discounted
// total is the NPV of InvestorMetrics.h to the last bit. A total beyond the double range throws
// CalcError "Floating point overflow".
#include <cstdint>
#include <vector>

#include "MatInv.h"

namespace ventaro {

// Element t - 1 holds C_t for t = 1..years; `factors` null for the undiscounted totals.
std::vector<double> CumulativeFlow(const DArray& flow, int32_t years, const DArray* factors);

}  // namespace ventaro
