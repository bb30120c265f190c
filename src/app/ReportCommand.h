#pragma once
// "Export report…": the project as a PDF report, written where the user chooses. And the same
// report made from the command line (`ventaro --report OUT.pdf [FILE]`) without a window.
#include <QString>

#include <functional>

namespace ventaro {

class ProjectHost;
struct RiskSummary;

// `lastRisk` gives the last risk run's summary, or nullptr while there is none.
void AddReportCommand(ProjectHost& host, std::function<const RiskSummary*()> lastRisk = {});

// Exit status as ventaro-calc's: 0 written, 1 the calculation failed, 2 a bad file, 3 not written.
// Messages go to standard error. Needs a QApplication.
int WriteReportOf(const QString& output, const QString& projectFile);

}  // namespace ventaro
