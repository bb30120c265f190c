#pragma once
// What the status bar says after a calculation: that the charts still show the last calculation
// that succeeded, while the last project or exploration calculation stopped on an error; else a
// one-line note on out-of-the-ordinary inputs; else the text it had before the first calculation.
#include <QString>

class QStatusBar;

namespace ventaro {

struct ProjectState;

class CalculationStatus {
public:
    enum class Calculation { Project, Exploration };

    explicit CalculationStatus(QStatusBar& bar);

    // A project calculation runs the exploration too: its success clears both.
    void ended(Calculation calculation, bool succeeded, const ProjectState& state);

private:
    QStatusBar& bar_;
    QString before_;
    bool changed_ = false;
    bool projectFailed_ = false;
    bool explorationFailed_ = false;
};

}  // namespace ventaro
