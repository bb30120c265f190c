/*
 * Gathers what a report shows into one value: the inputs, the project's own run and the runs of
 * its pinned cases, plus the steam field's run where the project uses the schedule.
 */
#include "ReportContent.h"

#include "CalcError.h"

namespace ventaro {

ReportContent ReportOf(const QString& projectName, const QDate& date, const ProjectDocument& document)
{
    ReportContent content{projectName, date, document, RunScenario(document), RunPinnedCases(document.scenarios),
                          std::nullopt, std::nullopt};
    // Without the schedule, steamField stays empty, so it must be tested before use.
    if (!document.steamField.useSchedule) return content;
    content.steamField = RunSteamField(document);
    if (content.result.valueDone && content.steamField->schedule) {
        try {
            content.result.value = ValueOf(content.result, document);
        } catch (const CalcError& error) {
            content.steamField->error = error.what();
        }
    }
    return content;
}

}  // namespace ventaro
