#pragma once
// The bridge from the project's own rate of return to the equity's, in real terms: each step
// adds its group of inputs to the ones before and gives the real rate of return of the flow then:
//   core     the project's own rate (its cash flow, untouched);
//   money    inflation and price escalation;
//   tax      depreciation, bonus, the make-up treatment and the loss rule;
//   credits  the investment or production credit: the project IRR, real;
//   debt     the debt: the equity IRR, real.
// "core" is the rate the model gives (its bisection stops within 0.00001), the other steps roots
// to the last place (RateOfReturn.h): with neutral money, "money" may differ from "core" by up to
// that tolerance, which the bridge shows rather than hides.
// Rates as fractions per year; NaN where a flow has no rate. No Qt.
#include <vector>

#include "FinanceInputs.h"
#include "ProForma.h"

namespace ventaro {

std::vector<BridgeStep> FinanceBridge(const FinanceProject& project, const FinanceInputs& inputs,
                                      double projectRealIRR, double equityRealIRR);

}  // namespace ventaro
