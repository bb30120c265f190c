#pragma once
// A finished calculation's results as text for other programs: the cash-flow CSV, the
// tab-separated table for the clipboard, one JSON object, and the plain text the window shows.
// Money in M USD, years from 1, rates as fractions. Every number is the shortest text that reads
// back to the double the window stores (a cash flow is its bar's value), "." decimals whatever
// the locale.
// Each function takes the project state and the exploration result after both calculations ran
// to their end (ScenarioResult::ok()); a flow shorter than state.TotalYears + 1 throws
// std::out_of_range.
#include <QByteArray>

#include "Scenario.h"
#include "model.h"

namespace ventaro {

// RFC 4180, CRLF line ends: the header line "Year,Cash flow after tax (M USD),Cash flow after
// exploration (M USD)", then one row per year.
QByteArray CashFlowCsv(const ProjectState& state, const ExplorationResult& exploration);

// The same table with tabs and "\n" (it pastes into a spreadsheet as cells), then an empty line
// and, each as a label, a tab and a value: both rates of return ("n/a" where there is none), the
// total investment as the amount spent and the exploration cycle in years.
QByteArray ResultsTable(const ProjectState& state, const ExplorationResult& exploration);

// One line without a line end: {"projectIRR", "explorationIRR" (null where there is no rate),
// "totalInvestmentMUSD" (the amount spent), "annualRevenueMUSD", "annualOMCostMUSD",
// "annualNetMUSD", "explorationCycleYears", "projectCashFlowMUSD" and
// "explorationCashFlowMUSD" (one number per year from year 1)}.
QByteArray ResultsJson(const ProjectState& state, const ExplorationResult& exploration);

// What the window shows in words: the project chart's title and foot line, the exploration
// chart's title and foot line, an empty line and the yearly listing; every line ends in "\n".
QByteArray ResultsText(const ProjectState& state, const ExplorationResult& exploration);

inline QByteArray CashFlowCsv(const ScenarioResult& r) { return CashFlowCsv(r.state, r.exploration); }
inline QByteArray ResultsTable(const ScenarioResult& r) { return ResultsTable(r.state, r.exploration); }
inline QByteArray ResultsJson(const ScenarioResult& r) { return ResultsJson(r.state, r.exploration); }
inline QByteArray ResultsText(const ScenarioResult& r) { return ResultsText(r.state, r.exploration); }

}  // namespace ventaro
