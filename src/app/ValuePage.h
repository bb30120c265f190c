#pragma once
// The "Value" page after the existing ones, made when it is first shown.
namespace ventaro {

class ProjectHost;

void AddValuePage(ProjectHost& host);

}  // namespace ventaro
