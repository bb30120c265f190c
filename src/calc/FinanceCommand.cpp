#include "FinanceCommand.h"

#include "CalcError.h"
#include "ErrorMessage.h"
#include "FinanceExport.h"
#include "FinanceRun.h"

namespace ventaro {

FinanceOutcome FinanceOutcomeOf(const ScenarioResult& run, const ProjectDocument& document, bool always)
{
    FinanceOutcome outcome;
    if (!document.finance && !always) return outcome;
    try {
        outcome.result = FinanceOf(run, document);
    } catch (const FinanceError& error) {
        outcome.error = error.what();
        outcome.status = kExitUsageError;
    } catch (const CalcError& error) {
        outcome.error = ShownErrorText(error.what());
        outcome.status = kExitCalculationError;
    }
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
