/*
 * Runs the document and its pins at call time; the risk part starts empty.
 */
#include "ReportContent.h"

namespace ventaro {

ReportContent ReportOf(const QString& projectName, const QDate& date, const ProjectDocument& document)
{
    return {projectName, date, document, RunScenario(document), RunPinnedCases(document.scenarios), std::nullopt};
}

}  // namespace ventaro
