#pragma once
// One seeded random sequence of user actions on a fresh main window with every page and window the
// program adds to it: tab switches; typing from a pool of good, bad and hostile texts into the
// original fields and into every field, list and switch of every page, found by kind so that a new
// page is reached without being named; clicks, slider moves and key presses; the risk, sweep and
// Compare windows opened by their keys and driven the same way (run, inputs changed, tables and
// charts clicked), and closed, also just after a run was started; pins made one by one and project
// files of up to 10,000 pins opened; the Steam Field page's Apply to Project and Ctrl+Z; and, rarely
// in between and always at the end, the main window closed with Ctrl+Q and destroyed. Everything is
// sent through the windows as a real mouse and keyboard send it, and every question is answered.
// After every step the window must still be shown, no unexpected modal dialog may have opened, and
// the step may have given at most one message, one that the program can give. Before the end the
// defaults are typed back, and a calculation must give the default figures.
// The same seed gives the same actions and answers; only how far a worker thread has come when the
// next action arrives is up to the machine.
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ventaro::fuzz {

struct SequenceResult {
    QString failure;    // empty when every check held
    QStringList steps;  // the steps taken, in order
};

struct FuzzOptions {
    QString folder;        // where the files it opens and saves go (it must exist)
    int mostPins = 10000;  // the most pins of a file it opens
    // Once it has passed, no further step is taken: the defaults are checked and the window closed.
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
};

SequenceResult RunSequence(uint64_t seed, int steps, const FuzzOptions& options);

}  // namespace ventaro::fuzz
