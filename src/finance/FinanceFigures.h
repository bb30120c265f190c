#pragma once
// The finance figures read from the pro forma's rows (ProForma.h): rates of return nominal and
// real, NPVs at the nominal rate with the project's discounting, the equity payback as the Value
// tab counts it (InvestorMetrics.h), the LCOE at the break-even price, the credits' cash and the
// debt's figures. Every figure a double, NaN for n/a. No Qt.
#include <vector>

#include "ProForma.h"

namespace ventaro {

// Over the years with debt service: the lowest DSCR and its year, and the average. Without debt
// the amounts are 0 and the ratios NaN.
DebtFigures DebtFiguresOf(const std::vector<ProFormaYear>& rows, int32_t constructionYears, double share);

}  // namespace ventaro
