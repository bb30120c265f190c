#pragma once
// What the user sees of a calculation: the cash-flow bars, both charts' axis ranges, the chart
// captions (rate of return, total investment, exploration cycle) and the yearly listing.
// Money in M USD, years from 1, rates as fractions (0.0863 is shown as 8.63 percent).
// Nothing is kept here; every value is read from the arguments when called. Each operation with
// two steps offers them apart because the calculations run other steps between them.
// A value array shorter than `years` + 1 throws std::out_of_range. A value beyond the double range
// throws "Floating point overflow" as it is stored into a bar or a bound; an axis bound whose tenth
// lies beyond the 64-bit integer range throws "Invalid floating point operation" as it is rounded,
// and then no axis changes.
#include <cstdint>

#include "MatInv.h"

class QPlainTextEdit;

namespace ventaro {

class CashFlowChart;

// What the charts and the listing keep of one year at most, in bytes: a bar (x, y and colour, 32
// bytes) in each chart with room for its container to grow, and a line of the listing as the text
// it is built from and in the laid-out document that shows it. A whole calculation measured 395 to
// 483 bytes a year at its peak, listing shown, against the estimate's 704 (long_period_probe).
inline constexpr uint64_t kShownBytesPerYear = 2 * 64 + 480;

void PlotCashFlowClear(CashFlowChart& chart);
// One bar per year 1..years: red below zero, blue at zero and above (decided on the 80-bit value).
void PlotCashFlowAdd(CashFlowChart& chart, const DArray& values, int32_t years);

// Left axes from the lowest year rounded down to a multiple of 10 to the highest rounded up (exact
// multiples decided by half-to-even ties), bottom axes from 0 to 3..7 years past the last; chart1
// first, then chart2 the same.
void ScaleCashFlowAxes(CashFlowChart& chart1, CashFlowChart& chart2, const DArray& values, int32_t years);

void ShowProjectCaptions(CashFlowChart& chart, double irr, double totalInvestment);
void ShowExplorationCaptions(CashFlowChart& chart, double irr, int32_t cycle);

void ListExplorationYearsClear(QPlainTextEdit& memo);
// One line per year, "<year>  <project>  <exploration>", after any lines the memo already holds.
void ListExplorationYearsAdd(QPlainTextEdit& memo, const DArray& project, const DArray& exploration,
                             int32_t years);
// The same for years first..last, as one step of a listing built in steps.
void ListExplorationYearsAdd(QPlainTextEdit& memo, const DArray& project, const DArray& exploration,
                             int32_t first, int32_t last);

}  // namespace ventaro
