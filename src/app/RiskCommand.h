#pragma once
// The "Risk…" command (Ctrl+R): it shows the risk window, made on first use, which reads the
// project's document each time it runs.
namespace ventaro {

class ProjectHost;

void AddRiskCommand(ProjectHost& host);

}  // namespace ventaro
