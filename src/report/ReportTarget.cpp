/*
 * Refuses an output that is the report's own project, by resolved path, or is named like any
 * project file.
 */
#include "ReportTarget.h"

#include <QFileInfo>
#include <QObject>

#include "ProjectFile.h"

namespace ventaro {

std::optional<QString> ReportTargetProblem(const QString& output, const QString& projectFile)
{
    const QFileInfo target(output);
    // A missing file's canonical path is empty, so without exists() two missing files would count
    // as the same.
    if (!projectFile.isEmpty() && target.exists() && target.canonicalFilePath() == QFileInfo(projectFile).canonicalFilePath())
        return QObject::tr("it is the project the report is made of");
    if (target.fileName().endsWith(kProjectFileSuffix, Qt::CaseInsensitive))
        return QObject::tr("a report is not written over a project file (%1)").arg(kProjectFileSuffix);
    return std::nullopt;
}

}  // namespace ventaro
