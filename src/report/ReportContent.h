#pragma once
// What a report shows: the project under its name and date, its inputs and results, its pinned
// cases, and the risk summary when there is one.
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "PinnedCases.h"

namespace ventaro {

struct ReportContent {
    QString projectName;
    QDate date;
    ProjectDocument document;
    ScenarioResult result;            // RunScenario of `document`
    std::vector<PinnedCase> pins;     // RunPinnedCases of its pins
    std::optional<QString> risk;      // the risk summary's lines; nullopt when none was run
};

// The content of `document` as it calculates now.
ReportContent ReportOf(const QString& projectName, const QDate& date, const ProjectDocument& document);

}  // namespace ventaro
