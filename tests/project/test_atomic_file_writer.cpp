// The one rule every file the programs write goes through: a new name or a regular file is
// written whole, through a temporary file beside it; a name that exists and is no regular file is
// left as it was and refused by its kind. Device nodes are made in the test's own folder (as root
// only), never taken from the machine's /dev.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "AtomicFileWriter.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::RowName;

struct Target {
    std::string name;
    // Makes the target at `path`; false when this machine does not allow it (a device node
    // without root), and the row is skipped.
    std::function<bool(const QByteArray& path)> make;
    const char* refusal;  // nullptr: written
};

bool WriteBytes(const QByteArray& path, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool MakeSocket(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// A private copy of /dev/full's node (1, 7): writes to it fail, and replacing it loses it.
bool MakeDevice(const QByteArray& path) { return ::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 7)) == 0; }

class AtomicWrite : public ::testing::TestWithParam<Target> {};

TEST_P(AtomicWrite, WritesARegularFileOrANewNameAndRefusesAnythingElse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("target");
    const QByteArray name = QFile::encodeName(path);
    if (GetParam().make && !GetParam().make(name)) GTEST_SKIP() << "this machine does not allow making it";
    struct stat before {};
    const bool existed = ::stat(name.constData(), &before) == 0;

    const std::optional<QString> reason = WriteFileAtomically(path, "new contents");

    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    if (GetParam().refusal) {
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(reason->toStdString(), GetParam().refusal);
        ASSERT_TRUE(existed);
        EXPECT_EQ(after.st_ino, before.st_ino);  // the very same node, not a file in its place
        EXPECT_EQ(after.st_mode, before.st_mode);
    } else {
        EXPECT_FALSE(reason.has_value()) << reason->toStdString();
        EXPECT_TRUE(S_ISREG(after.st_mode));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "new contents");
    }
    // Nothing but the target is left: no temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"target"});
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicWrite,
    ::testing::Values(
        Target{"NewName", {}, nullptr},
        Target{"RegularFile", [](const QByteArray& path) { return WriteBytes(path, "old contents"); }, nullptr},
        Target{"Folder", [](const QByteArray& path) { return ::mkdir(path.constData(), 0700) == 0; },
               "it is a folder, not a regular file"},
        Target{"NamedPipe", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; },
               "it is a named pipe, not a regular file"},
        Target{"Socket", MakeSocket, "it is a socket, not a regular file"},
        Target{"Device", MakeDevice, "it is a device, not a regular file"}),
    RowName<Target>);

}  // namespace
}  // namespace ventaro
