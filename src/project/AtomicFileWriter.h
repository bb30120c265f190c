#pragma once
// A file replaced whole or not at all, for every file the programs write. The bytes go to a
// temporary file beside it (QSaveFile) without buffering, so a full disk shows at the write it cuts
// short, and the old file stays as it was until commit() has renamed the new one over it. A failure
// is told by the system's own reason ("No space left on device"), never by a guess. A name that
// exists and is not a regular file (a folder, a device, a named pipe, a socket) is left alone and
// refused: "it is a device, not a regular file".
#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace ventaro {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Writes all of `data`, again after a short write; false once a write has failed, and every
    // later write does nothing.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }

    // nullopt when the file now holds everything written; otherwise the reason, the temporary file
    // is gone and the old file is untouched.
    std::optional<QString> commit();

private:
    void fail();

    QSaveFile file_;
    std::optional<QString> failure_;
};

// The whole of `bytes` as the file at `path`: nullopt, or the reason it was not written.
std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace ventaro
