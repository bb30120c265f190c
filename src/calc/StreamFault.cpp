/*
 * Writes bytes to a stream until all are taken, and describes a failed read or write with the
 * device's reason and errno.
 */
#include "StreamFault.h"

#include <cerrno>
#include <cstring>

namespace ventaro {
namespace {

StreamFault Closed(bool reading) { return {reading, QString::fromLocal8Bit(std::strerror(EBADF)), EBADF}; }

}  // namespace

std::optional<StreamFault> WriteAll(QIODevice& out, const QByteArray& bytes)
{
    if (bytes.isEmpty()) return std::nullopt;
    if (!out.isOpen()) return Closed(false);
    for (qint64 written = 0; written < bytes.size();) {
        // Cleared so that a failure which sets no errno does not report an older one.
        errno = 0;
        const qint64 count = out.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as a failure too, or the loop would never end.
        if (count <= 0) return StreamFault{false, out.errorString(), errno};
        written += count;
    }
    return std::nullopt;
}

StreamFault ReadFault(const QIODevice& in)
{
    return in.isOpen() ? StreamFault{true, in.errorString(), errno} : Closed(true);
}

}  // namespace ventaro
