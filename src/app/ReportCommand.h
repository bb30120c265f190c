#pragma once
// "Export report…": the project as a PDF report, written where the user chooses. And the same
// report made from the command line (`ventaro --report OUT.pdf [FILE]`) without a window.
#include <QString>

namespace ventaro {

class ProjectHost;

void AddReportCommand(ProjectHost& host);

// Exit status as ventaro-calc's: 0 written, 1 the calculation failed, 2 a bad file, 3 not written.
// Messages go to standard error. Needs a QApplication.
int WriteReportOf(const QString& output, const QString& projectFile);

}  // namespace ventaro
