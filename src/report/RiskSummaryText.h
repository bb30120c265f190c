#pragma once
// The report's risk part in words: the last run's figures when it analysed the document being
// reported, else that it was run for other inputs.
#include <QString>

#include "ProjectDocument.h"
#include "RiskSummary.h"

namespace ventaro {

QString RiskSummaryText(const RiskSummary& summary, const ProjectDocument& reported);

}  // namespace ventaro
