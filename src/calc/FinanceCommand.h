#pragma once
// The finance view on the command line: its figures beside a run's results where the project uses
// it, and `--finance`, the pro forma as text, CSV or JSON. A refused finance field is bad input
// (exit status 2), a figure that cannot be computed a failed calculation (1).
#include <QByteArray>

#include "CalcOptions.h"
#include "CalcRun.h"
#include "FinanceRun.h"
#include "ProForma.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

// The exit status of a finance view's failure: 2 for a refused field, 1 for a figure.
int FinanceStatus(const FinanceAttempt& attempt);

// What --finance writes: the pro forma for standard output, or the message for the error stream
// and the exit status.
struct FinanceCommandOutput {
    QByteArray out;
    QByteArray error;
    int status = kExitOk;
};
FinanceCommandOutput FinanceCommand(const ProjectDocument& document, OutputFormat format);

}  // namespace ventaro
