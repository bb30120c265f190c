#pragma once
// The finance view's rate of return of a yearly flow F_t (t = 1..N): the root x of
// NPV(x) = sum F_t (1 + x)^-t on (-0.99, 100], the one nearest zero where there are several.
// A levered flow often dips below zero again in a campaign year, so a rule of one sign change
// would leave most of them without a rate; instead the NPV is scanned on a grid, fine near zero
// and widening outwards (steps of ln(1 + x) from 0.02, each 15 % longer than the one before), in order of
// distance from zero, and the first cell whose ends differ in sign is narrowed down by a
// safeguarded secant (Illinois) in 80 bits until the cell is a few units in the last place wide.
// Two roots closer than a cell, or a root where the NPV only touches zero, are not seen. NaN where
// the NPV changes sign nowhere on the grid (a flow of one sign has no rate). No Qt.
#include <cstdint>

#include "MatInv.h"

namespace ventaro {

long double FinanceRateOfReturn(const DArray& flow, int32_t years);

}  // namespace ventaro
