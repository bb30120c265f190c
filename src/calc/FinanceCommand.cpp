#include "FinanceCommand.h"

#include <utility>

#include "FinanceExport.h"
#include "FinanceRun.h"

namespace ventaro {

FinanceOutcome FinanceOutcomeOf(const ScenarioResult& run, const ProjectDocument& document, bool always)
{
    FinanceOutcome outcome;
    if (!document.finance && !always) return outcome;
    FinanceAttempt attempt = TryFinanceOf(run, document);
    outcome.result = std::move(attempt.result);
    outcome.error = std::move(attempt.error);
    if (!outcome.result) outcome.status = attempt.refused ? kExitUsageError : kExitCalculationError;
    return outcome;
}

FinanceCommandOutput FinanceCommand(const ProjectDocument& document, OutputFormat format)
{
    FinanceCommandOutput output;
    const ScenarioResult run = RunScenario(document);
    if (!run.ok()) {
        output.error = QByteArray::fromStdString(run.error) + '\n';
        output.status = kExitCalculationError;
        return output;
    }
    const FinanceOutcome finance = FinanceOutcomeOf(run, document, true);
    if (!finance.result) {
        output.error = QByteArray::fromStdString(finance.error) + '\n';
        output.status = finance.status;
        return output;
    }
    switch (format) {
        case OutputFormat::Text:
            output.out = ProFormaText(*finance.result);
            break;
        case OutputFormat::Json:
            output.out = ProFormaJson(*finance.result);
            break;
        case OutputFormat::Csv:
            output.out = ProFormaTable(finance.result->years);
            break;
    }
    return output;
}

}  // namespace ventaro
