#pragma once
// The "Risk…" command (Ctrl+R): it shows the risk window, made on first use, which reads the
// project's document each time it runs.
#include <functional>

namespace ventaro {

class ProjectHost;
struct RiskSummary;

// `summarised` hears of every run that gave results.
void AddRiskCommand(ProjectHost& host, std::function<void(const RiskSummary&)> summarised = {});

}  // namespace ventaro
