#pragma once
// The draws of a run as CSV (RFC 4180, "." decimals whatever the locale): a header line, then one
// row per draw: its number from 1, each varied input's text, the project rate and the rate after
// exploration as fractions, both NPVs (M USD) and the break-even price (USD/kWh), each in its
// shortest round-trip form, and the error of a failed draw. A draw without a figure reads "n/a"
// there; a failed draw leaves all its figures empty. The inputs'
// texts are computed again from the plan, so a run holds no texts for an export it may never make.
#include <functional>
#include <string_view>

#include "RiskAnalysis.h"

namespace ventaro {

// `write` takes the text piece by piece and returns false to stop (a failed write); returns false
// when it did.
bool WriteDrawsCsv(const RiskReport& report, const std::function<bool(std::string_view)>& write);

}  // namespace ventaro
