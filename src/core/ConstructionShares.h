#pragma once
// Each construction year's share of the investment. A year slider at position p weighs 17 - p; a
// year's share is its weight over the sum of the weights of years 1 to 6, which are always
// counted, and of the duration's years past them. The calculation's cost weights, the sliders'
// tooltips and the shares the comparison and the report show are all this one rule.
#include <cstdint>
#include <vector>

#include "MatInv.h"

namespace ventaro {

// `positions[i]` is year i + 1's slider position, for max(duration, 6) years at least. Entry
// `year` (1..duration) of the result is that year's share as a fraction; entry 0 is unused.
// Throws CalcError where the weights sum to nothing.
DArray ConstructionShares(const std::vector<int32_t>& positions, int32_t duration);

}  // namespace ventaro
