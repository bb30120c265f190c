#pragma once
// A standard stream of ventaro-calc that failed: standard input that could not be read, or standard
// output that took less than it was given (a full disk, /dev/full, a closed pipe).
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace ventaro {

struct StreamFault {
    bool reading = false;
    QString reason;   // the system's, "No space left on device"
    int error = 0;    // errno just after the failure; EPIPE for a reader that has gone
};

// Writes all of `bytes` to `out`, again after a short write; the fault when it took less.
// A device that is not open stands for a closed stream.
std::optional<StreamFault> WriteAll(QIODevice& out, const QByteArray& bytes);

// The fault of a failed read of `in`. A device that is not open stands for a closed stream.
StreamFault ReadFault(const QIODevice& in);

}  // namespace ventaro
