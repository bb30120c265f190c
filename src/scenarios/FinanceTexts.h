#pragma once
// The finance view's figures as a reader sees them, shared by the Finance page, Compare and the
// report: rates in percent with two decimals, coverage ratios with two, "n/a" for a figure there
// is none of, "." decimals whatever the locale. Money and prices as MetricTexts.h writes them.
#include <string>

#include "ProForma.h"

namespace ventaro {

std::string PercentText(double rate);  // 0.165 gives "16.50 %"
std::string DscrText(double dscr);     // "1.30"
// "1.30 (year 9)", "n/a" without debt.
std::string MinimumDscrText(const DebtFigures& debt);
// "10.7 % nominal, end-of-year": the rate every finance figure is discounted at.
std::string NominalBasisText(const FinanceFigures& figures);
// The bridge in one line: "core 5.00 %, money 5.00 %, tax 6.10 %, credits 8.00 %, debt 13.90 %".
std::string BridgeText(const FinanceFigures& figures);

}  // namespace ventaro
