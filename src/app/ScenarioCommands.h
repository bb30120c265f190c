#pragma once
// "Pin scenario…" (Ctrl+D, as a bookmark is kept) and "Compare…" (Ctrl+M): the first keeps the
// current case under a name, the second shows the pinned cases side by side.
namespace ventaro {

class ProjectHost;

void AddScenarioCommands(ProjectHost& host);

}  // namespace ventaro
