#pragma once
// The share of a depreciable basis deducted in each year from the year it is placed in service
// (element 0 = that year). Half-year convention throughout: the first and the year after the
// last class year take half a year. Shares are fractions of the basis; they add up to 1.
//   straight line over n years: 1/(2n), then 1/n for n - 1 years, then 1/(2n);
//   macrs5/7/15/20: the US GDS half-year tables (IRS Publication 946, Table A-1), written as the
//   published percentages and divided by 100 where read, never recomputed from their method.
// `none` has no schedule (an empty table). No Qt.
#include <vector>

#include "FinanceSettings.h"

namespace ventaro {

// `years` is read for the straight line only.
std::vector<long double> DepreciationShares(DepreciationKind kind, int years);

}  // namespace ventaro
