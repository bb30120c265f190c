#pragma once
// A finished calculation's results as text for other programs: the cash-flow CSV, the
// tab-separated table for the clipboard, one JSON object, and the plain text the window shows.
// Money in M USD, years from 1, rates as fractions. Every number is the shortest text that reads
// back to the double the window stores (a cash flow is its bar's value), "." decimals whatever
// the locale.
// Each function takes a result whose two calculations ran to their end and whose investor's
// figures were computed (ScenarioResult::ok()); a flow shorter than state.TotalYears + 1 throws
// std::out_of_range. A discounted figure names its rate and discounting in its label.
#include <QByteArray>

#include <cstdint>

#include "ProForma.h"
#include "Scenario.h"
#include "model.h"

namespace ventaro {

// RFC 4180, CRLF line ends: the header line "Year,Cash flow after tax (M USD),Cash flow after
// exploration (M USD)", the two flows' cumulative sums and their discounted cumulative sums, then
// one row per year.
QByteArray CashFlowCsv(const ScenarioResult& result);

// The same table with tabs and "\n" (it pastes into a spreadsheet as cells), then an empty line
// and, each as a label, a tab and a value: both rates of return ("n/a" where there is none), the
// total investment as the amount spent, the exploration cycle in years, and the investor's
// figures of both flows.
QByteArray ResultsTable(const ScenarioResult& result);

// One line without a line end: {"projectIRR", "explorationIRR" (null where there is no rate),
// "totalInvestmentMUSD" (the amount spent), "annualRevenueMUSD", "annualOMCostMUSD",
// "annualNetMUSD", "explorationCycleYears", "discountRate", "discounting", "value":
// {"lcoeUSDPerKWh", "breakEvenPriceUSDPerKWh", "project": {"npvMUSD", "paybackYears",
// "discountedPaybackYears", "profitabilityIndex"}, "exploration": {the same}, and with the steam
// field's schedule in use "steamFieldSchedule": {"lcoeUSDPerKWh", "breakEvenPriceUSDPerKWh",
// "project": {the same four}}} (null where there is none), "projectCashFlowMUSD" and "explorationCashFlowMUSD" (one number per year from year 1)},
// and "finance": {FinanceFiguresJson} last where `finance` is given (FinanceExport.h).
QByteArray ResultsJson(const ScenarioResult& result, const FinanceFigures* finance = nullptr);

// The members of ResultsJson, in its order, for a writer of any form: the JSON text above, the
// Python module's dicts. An object member opens, takes its own members and closes; NaN is a
// figure there is none of (null).
class ResultsWriter {
public:
    virtual ~ResultsWriter() = default;
    virtual void Open(const char* key) = 0;
    virtual void Close() = 0;
    virtual void Figure(const char* key, double value) = 0;
    virtual void Whole(const char* key, int64_t value) = 0;
    virtual void Word(const char* key, const char* word) = 0;
    // Years 1..years of `flow`, each as it is stored (StoredYears.h).
    virtual void Flow(const char* key, const DArray& flow, int32_t years) = 0;
    // A member whose value is a JSON text of its own (the finance view's figures).
    virtual void Json(const char* key, const QByteArray& json) = 0;
};
// The members only: the writer holds the outermost object itself.
void WriteResults(const ScenarioResult& result, ResultsWriter& writer, const FinanceFigures* finance = nullptr);

// What the window shows in words: the project chart's title and foot line, the exploration
// chart's title and foot line, an empty line and the yearly listing, then an empty line and the
// investor's figures; every line ends in "\n". Where `finance` is given, an empty line and the
// finance view's figures (FinanceLines) follow.
QByteArray ResultsText(const ScenarioResult& result, const FinanceFigures* finance = nullptr);

}  // namespace ventaro
