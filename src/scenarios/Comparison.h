#pragma once
// The pinned cases side by side, as the compare window and the report show them: one row per
// input and per investor figure, one text per case, and each case's cumulative cash flow.
// Figures as MetricTexts.h writes them ("n/a" where there is none). No Qt.
#include <string>
#include <vector>

#include "PinnedCases.h"

namespace ventaro {

struct ComparedRow {
    std::string label;               // names the units or the convention
    std::vector<std::string> texts;  // one per case
    std::vector<bool> differs;       // per case: its text differs from the first case's
};

// Every input, the value rows by the value the calculation reads.
std::vector<ComparedRow> InputRows(const std::vector<PinnedScenario>& pins);

// "Result" (the message of a case that does not calculate), the rates of return, the discount
// basis, then every investor figure of both flows.
std::vector<ComparedRow> MetricRows(const std::vector<PinnedCase>& cases);

// The project's cumulative after-tax cash flow, M USD, years 1..TotalYears; empty when the project
// calculation did not run to its end.
std::vector<double> CumulativeFlow(const ScenarioResult& result);

}  // namespace ventaro
