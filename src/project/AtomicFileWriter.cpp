#include "AtomicFileWriter.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "FileKind.h"

namespace ventaro {
namespace {

// Qt's text for the error it saw, or the system's for the last one when Qt has none of its own.
QString Reason(const QFileDevice& file, int savedErrno)
{
    const QString text = file.errorString();
    if (!text.isEmpty() && text != QLatin1String("Unknown error")) return text;
    return QString::fromLocal8Bit(std::strerror(savedErrno != 0 ? savedErrno : EIO));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) : file_(path)
{
    // Only a regular file is replaced: the new file renamed over a device, a named pipe or a
    // socket would take its place, and over a folder it cannot go.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (const QString kind = NonFileKind(status); !kind.isEmpty()) {
            failure_ = "it is " + kind + ", not a regular file";
            return;
        }
    }
    // Unbuffered: buffered, a write that a full disk cuts short is only seen at the flush.
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail();
}

void AtomicFileWriter::fail()
{
    if (!failure_) failure_ = Reason(file_, errno);
}

bool AtomicFileWriter::write(const char* data, qint64 size)
{
    for (qint64 written = 0; !failure_ && written < size;) {
        errno = 0;
        const qint64 count = file_.write(data + written, size - written);
        if (count <= 0) {
            fail();
            break;
        }
        written += count;
    }
    return !failure_;
}

std::optional<QString> AtomicFileWriter::commit()
{
    if (failure_) return failure_;  // QSaveFile removes its temporary file
    errno = 0;
    if (!file_.commit()) failure_ = Reason(file_, errno);
    return failure_;
}

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

}  // namespace ventaro
