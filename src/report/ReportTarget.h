#pragma once
// Where a report may not go: over a project file, which a mistyped command would turn into a PDF
// of the defaults. Both the project the report is made of and any name ending in ".ventaro".
#include <QString>

#include <optional>

namespace ventaro {

// Why the report may not be written to `output`, without the name; nullopt when it may.
// `projectFile` is the project the report is made of, empty for none.
std::optional<QString> ReportTargetProblem(const QString& output, const QString& projectFile);

}  // namespace ventaro
