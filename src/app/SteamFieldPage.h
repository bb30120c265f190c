#pragma once
// The "Steam Field" page, filled with the steam field when it is first shown.
namespace ventaro {

class ProjectHost;

void AddSteamFieldPage(ProjectHost& host);

}  // namespace ventaro
