#pragma once
// The "Finance" page after the Value page, made when it is first shown.
namespace ventaro {

class ProjectHost;

void AddFinancePage(ProjectHost& host);

}  // namespace ventaro
