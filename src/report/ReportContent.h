#pragma once
// What a report shows: the project under its name and date, its inputs and results, its pinned
// cases, and the risk summary when there is one.
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "PinnedCases.h"
#include "SteamFieldRun.h"

namespace ventaro {

struct ReportContent {
    QString projectName;
    QDate date;
    ProjectDocument document;
    ScenarioResult result;            // RunScenario of `document`
    std::vector<PinnedCase> pins;     // RunPinnedCases of its pins
    std::optional<QString> risk;      // the risk summary's lines; nullopt when none was run
    // When the project uses the steam field's yearly schedule: its schedule, or why there is none;
    // `result.value` then holds the figures on it too, where they could be worked out.
    std::optional<SteamFieldRun> steamField;
};

// The content of `document` as it calculates now; a steam-field input the schedule refuses leaves
// the rest of the report as it is, the steam field's part saying why.
ReportContent ReportOf(const QString& projectName, const QDate& date, const ProjectDocument& document);

}  // namespace ventaro
