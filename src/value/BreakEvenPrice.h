#pragma once
// The electricity price (USD/kWh) at which the project's NPV is exactly zero, every other input
// fixed. Before tax year t earns E_t p / 1e6 - (I_t + M_t + K_t) M USD; a year above zero is taxed
// by itself, so the NPV is continuous and piecewise linear in the price, with a corner where a
// year's flow crosses zero. The pieces are walked in order of price and the one holding the root
// is solved in closed form. NaN (n/a) when no energy is sold or no price gives zero.
#include "MatInv.h"
#include "YearlyParts.h"

namespace ventaro {

double BreakEvenPrice(const YearlyParts& parts, const DArray& factors, long double taxRate);

}  // namespace ventaro
