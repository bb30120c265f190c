#pragma once
// Money over time. Amounts typed for the project are money of construction year 1 (real); an
// amount of year t in money of its own year (nominal) is real × (1 + i)^(t-1). Rates are fractions
// per year; a nominal rate n and a real rate r are linked by Fisher: 1 + n = (1 + r)(1 + i). No Qt.
#include <cstdint>

#include "MatInv.h"

namespace ventaro {

// (1 + real)(1 + inflation) - 1.
long double NominalRate(long double realRate, long double inflationRate);
// (1 + nominal)/(1 + inflation) - 1; NaN stays NaN (a rate that does not exist).
long double RealRate(long double nominalRate, long double inflationRate);

// Element t (1..years) holds (1 + rate)^(t-1), by successive products in 80 bits (36 years lose
// less than a unit in the last place of a double); element 0 is unused. A rate of 0 gives exact
// ones, so neutral money changes no amount.
DArray GrowthIndex(long double rate, int32_t years);

}  // namespace ventaro
