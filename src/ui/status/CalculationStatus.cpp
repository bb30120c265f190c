/*
 * Keeps one failure flag per kind of calculation and rebuilds the status text from both after each
 * run, a failure taking precedence over notes on the inputs.
 */
#include "CalculationStatus.h"

#include <QStatusBar>

#include "InputWarnings.h"

namespace ventaro {

CalculationStatus::CalculationStatus(QStatusBar& bar) : bar_(bar) {}

void CalculationStatus::ended(Calculation calculation, bool succeeded, const ProjectState& state)
{
    if (calculation == Calculation::Project) {
        projectFailed_ = !succeeded;
        if (succeeded) explorationFailed_ = false;
    } else {
        explorationFailed_ = !succeeded;
    }
    // Only the first call saves the earlier message; saving again later would capture this class's
    // own text and bring that back instead.
    if (!changed_) {
        before_ = bar_.currentMessage();
        changed_ = true;
    }

    QString text = before_;
    if (projectFailed_ || explorationFailed_) {
        text = QStringLiteral(
            "The last calculation stopped on an error: the charts still show the last "
            "calculation that succeeded.");
    } else if (const QStringList warnings = InputWarnings(state); !warnings.isEmpty()) {
        text = QStringLiteral("Note: ") + warnings.join(QStringLiteral("; ")) + '.';
    }
    bar_.showMessage(text);
}

}  // namespace ventaro
