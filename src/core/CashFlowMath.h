#pragma once
// Discounting, net present value and the internal rate of return of a year array
// (M USD per year, years from 1; rates are fractions per year, 0.1 = 10 %).
// Rates at or below -1 fault with "Invalid floating point operation" (below) or
// "Floating point division by zero" (exactly -1). The routines taking the array by reference first
// resize the caller's array to count + 1 years; a count below -1 throws "Range check error".
// No step lets an inf or NaN through: overflow throws "Floating point overflow".
#include <cstdint>

#include "MatInv.h"

namespace ventaro {

// value / (1 + rate)^year, the power as exp(year * ln(1 + rate)), rounded to double.
double DiscountValue(double value, double rate, int32_t year);

double NetPresentValue(DArray& years, int32_t count, double rate);

// Widens [lowRate, highRate] by 1.6 times its width, at most 50 times, until the NPV changes sign.
void BracketRoot(DArray& years, int32_t count, double& lowRate, double& highRate, bool& found);

// Bisection from the end where the NPV is negative. Returns a quiet NaN when the ends do not
// enclose a change of sign or 40 halvings do not reach the tolerance.
double BisectRoot(DArray& years, int32_t count, double lowRate, double highRate, double tolerance);

// Brackets from 0.01 and 0.35, then bisects to 0.00001. NaN when there is no rate, and for a flow
// without a nonzero year (every rate would be a root).
double InternalRateOfReturn(DArray& years, int32_t count);

}  // namespace ventaro
