#pragma once
// The finance view's figures and pro forma as text for other programs and readers: the
// calculator's JSON, CSV and text, and the Finance page's copy and CSV. Money in M USD of each
// row's own year (nominal), prices in USD per kWh, rates and shares as fractions. Every number is
// the shortest text that reads back to the double it rounds to, "." decimals whatever the locale;
// a figure there is none of is null in JSON, an empty cell in CSV and "n/a" in text.
#include <QByteArray>

#include <string>
#include <vector>

#include "ProForma.h"

namespace ventaro {

// The pro forma's columns, as its CSV header and JSON members name them: "year",
// "investmentMUSD", ..., "equityFlowMUSD".
const std::vector<const char*>& ProFormaColumns();

// {"nominalDiscountRate", "projectIRR": {"nominal", "real"}, "equityIRR": {...},
// "projectNPVMUSD", "equityNPVMUSD", "equityPaybackYears", "lcoe": {"nominalUSDPerKWh",
// "realUSDPerKWh"}, "breakEvenPriceUSDPerKWh", "creditsMUSD", "debt": {"atOperationMUSD",
// "constructionInterestMUSD", "share", "minDSCR", "minDSCRYear", "averageDSCR"}, "bridge":
// [{"step", "realIRR"}]} on one line; minDSCRYear is null where minDSCR is.
QByteArray FinanceFiguresJson(const FinanceFigures& figures);

// The header line of ProFormaColumns(), then a row a year; `separator` ',' with CRLF line ends for
// a file (RFC 4180), '\t' with "\n" for the clipboard.
QByteArray ProFormaTable(const std::vector<ProFormaYear>& years, char separator = ',');

// {"years": [{one member per column}], "discounting": the figures' timing ("end-of-year"),
// "finance": FinanceFiguresJson}, indented, final newline.
QByteArray ProFormaJson(const FinanceResult& result);

// The figures for a reader, one per line ended by "\n", each naming its unit, nominal or real, and
// where discounted the rate and discounting.
std::string FinanceLines(const FinanceFigures& figures);

// The yearly table in columns (M USD, three decimals), an empty line, then FinanceLines.
QByteArray ProFormaText(const FinanceResult& result);

}  // namespace ventaro
