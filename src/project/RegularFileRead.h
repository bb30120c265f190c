#pragma once
// The whole of a regular file of bounded size. What is not one (a named pipe, a device, a folder)
// is refused before it is opened for reading, so it can neither block the program nor feed it for
// ever, and so is a file larger than the bound.
#include <QByteArray>
#include <QString>

#include <optional>

namespace ventaro {

struct FileBytes {
    std::optional<QByteArray> bytes;
    QString problem;  // without the file's name: "is a folder, not a file"
};

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace ventaro
