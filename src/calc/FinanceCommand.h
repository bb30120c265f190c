#pragma once
// The finance view on the command line: its figures beside a run's results where the project uses
// it, and `--finance`, the pro forma as text, CSV or JSON. A refused finance field is bad input
// (exit status 2), a figure that cannot be computed a failed calculation (1).
#include <QByteArray>

#include <optional>
#include <string>

#include "CalcOptions.h"
#include "CalcRun.h"
#include "ProForma.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

struct FinanceOutcome {
    std::optional<FinanceResult> result;  // none: not used by the document, or failed
    std::string error;                    // the message where it failed
    int status = kExitOk;
};

// The finance view of a finished run where the document uses it (or `always`).
FinanceOutcome FinanceOutcomeOf(const ScenarioResult& run, const ProjectDocument& document, bool always = false);

// What --finance writes: the pro forma for standard output, or the message for the error stream
// and the exit status.
struct FinanceCommandOutput {
    QByteArray out;
    QByteArray error;
    int status = kExitOk;
};
FinanceCommandOutput FinanceCommand(const ProjectDocument& document, OutputFormat format);

}  // namespace ventaro
