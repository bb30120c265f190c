#include "RegularFileRead.h"

#include <QFile>

#include "FileKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ventaro {
namespace {

FileBytes Refused(const QString& problem) { return {std::nullopt, problem}; }

FileBytes CannotRead(int error)
{
    return Refused("cannot be read (" + QString::fromLocal8Bit(std::strerror(error)) + ")");
}

QString SizeText(qint64 bytes)
{
    constexpr qint64 kMB = 1 << 20;
    return bytes % kMB == 0 ? QString("%1 MB").arg(bytes / kMB) : QString("%1 bytes").arg(bytes);
}

QString TooLarge(qint64 maxBytes) { return "is larger than " + SizeText(maxBytes) + ", too large to be read"; }

// Why what `status` describes is not read, or an empty text when it may be.
QString KindProblem(const struct stat& status, qint64 maxBytes)
{
    if (const QString kind = NonFileKind(status); !kind.isEmpty()) return "is " + kind + ", not a file";
    if (status.st_size > maxBytes) return TooLarge(maxBytes);
    return {};
}

}  // namespace

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return CannotRead(errno);
    if (const QString problem = KindProblem(status, maxBytes); !problem.isEmpty()) return Refused(problem);

    // Without blocking, and looked at again once open: the name may have been given to a named
    // pipe in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return CannotRead(errno);
    QFile file;
    if (::fstat(fd, &status) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return CannotRead(error);
    }
    if (const QString problem = KindProblem(status, maxBytes); !problem.isEmpty()) return Refused(problem);
    // In pieces, so that a file which grows while it is read stops at the bound.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    for (;;) {
        const QByteArray piece = file.read(1 << 16);
        if (file.error() != QFileDevice::NoError) return Refused("cannot be read (" + file.errorString() + ")");
        if (piece.isEmpty()) break;
        bytes += piece;
        if (bytes.size() > maxBytes) return Refused(TooLarge(maxBytes));
    }
    return {std::move(bytes), {}};
}

}  // namespace ventaro
