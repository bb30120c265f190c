#pragma once
// ventaro-calc as a function, so tests run it in-process: the arguments (the program's name
// first), the three standard streams, and the exit status.
//   0  the results were written
//   1  the calculation failed: the window's message on the error stream, nothing on the output
//   2  a bad file or argument: a message naming it on the error stream
//   3  standard input could not be read, or standard output took less than it was given: the
//      system's reason on the error stream. A reader that has closed the pipe (EPIPE) is not
//      told about, and the status is the run's own.
#include <QIODevice>
#include <QStringList>

#include <optional>

#include "StreamFault.h"

namespace ventaro {

inline constexpr int kExitOk = 0;
inline constexpr int kExitCalculationError = 1;
inline constexpr int kExitUsageError = 2;
inline constexpr int kExitStreamError = 3;

struct CalcStreams {
    QIODevice& in;
    QIODevice& out;
    QIODevice& err;
};

int RunCalc(const QStringList& arguments, const CalcStreams& streams);

// `status` once the output is written, or, after the system's reason on the error stream, the
// status of the stream that failed.
int Finish(const CalcStreams& streams, const std::optional<StreamFault>& fault, int status);

}  // namespace ventaro
