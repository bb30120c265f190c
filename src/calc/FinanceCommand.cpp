/*
 * Computes the pro forma for --finance and sorts its failures into exit statuses. The scenario
 * runs first, as the finance view is worked out from its result, and either failure returns a
 * message with `out` empty.
 */
#include "FinanceCommand.h"

#include "FinanceExport.h"

namespace ventaro {

int FinanceStatus(const FinanceAttempt& attempt)
{
    // The error text decides, not the result: an attempt with neither is a success.
    if (attempt.error.empty()) return kExitOk;
    return attempt.refusedInput ? kExitUsageError : kExitCalculationError;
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
    const FinanceAttempt finance = TryFinanceOf(run, document, true);
    // A missing result is a failure here, whereas RunOnce accepts one that comes without an error.
    if (!finance.result) {
        output.error = QByteArray::fromStdString(finance.error) + '\n';
        output.status = FinanceStatus(finance);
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
