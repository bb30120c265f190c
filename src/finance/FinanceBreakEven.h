#pragma once
// The break-even price of the finance view: the year-1 price p (USD per kWh, escalating as
// p (1 + e)^(t-1)) at which the equity's NPV, sum of the equity flow × d_t at the nominal rate, is
// zero. The NPV is continuous in p and, but for a capped sculpted loan, piecewise linear, so a
// secant from the project's price is bracketed and then narrowed by the Illinois rule, which
// lands on the root once both ends share a piece. Narrowed until the ends are a few units in the
// last place of 80 bits apart: typed back as the price, the figure gives an equity NPV within
// 1e-9 of the PV of the equity's outlays. NaN (n/a) where no energy is sold or no price gives
// zero. No Qt.
#include <vector>

#include "FinanceInputs.h"
#include "MatInv.h"
#include "ProFormaRows.h"

namespace ventaro {

// `startRows` are the rows at `startPrice`, the search's first point.
long double FinanceBreakEvenPrice(const FinanceMoney& money, const FinanceInputs& inputs, const DArray& factors,
                                  long double startPrice, const std::vector<ProFormaYear>& startRows);

}  // namespace ventaro
