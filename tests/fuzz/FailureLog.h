#pragma once
// What a failing sequence leaves behind when it can no longer say so itself: the seed and the
// steps taken so far, written to the error output when the process crashes (a signal, an escaping
// exception, a sanitizer's report) or when one step runs longer than its limit (a hang, after which
// the process is aborted). Steps are recorded as they begin, so the step that crashed is named.
#include <QString>

#include <cstdint>

namespace ventaro::fuzz {

// Installs the crash handlers and the hang watchdog, once; `stepLimitSeconds` <= 0: no watchdog.
void InstallFailureLog(double stepLimitSeconds);

// A new sequence: the steps recorded so far are dropped.
void BeginSequenceLog(uint64_t seed);
// The step about to run, its clock started.
void BeginStepLog(const QString& step);
// Between steps: the watchdog waits.
void EndStepLog();

}  // namespace ventaro::fuzz
