#pragma once
// One seeded random sequence of user actions on a fresh window: tab switches, typing from a pool of
// good, bad and hostile texts, leaving fields, clicks, slider moves and key presses, sent through the
// window as a real mouse and keyboard send them. After every step the window must still be shown,
// no modal dialog may have opened, and the step may have given at most one message, one that the
// program can give. At the end the defaults are typed back, and a calculation must give the default
// figures. The same seed gives the same sequence.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ventaro::fuzz {

struct SequenceResult {
    QString failure;    // empty when every check held
    QStringList steps;  // the steps taken, in order
};

SequenceResult RunSequence(uint64_t seed, int steps);

}  // namespace ventaro::fuzz
