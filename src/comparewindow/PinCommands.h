#pragma once
// What the menu's scenario commands do: pin the current case under a name the user gives, and
// show the compare window, built the first time it is opened.
namespace ventaro {

class ProjectHost;

void PinScenario(ProjectHost& host);
void ShowCompareWindow(ProjectHost& host);

}  // namespace ventaro
