#pragma once
// Files that are no project, for every path that reads one: what is not a regular file, and a file
// larger than any project (sparse, so it costs no disk). A read that would wait for ever on the
// named pipe is released after a while by PipeRelease, so the test fails instead of hanging.
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace ventaro::test {

struct HostileFile {
    std::string name;
    std::function<QString(const QDir& folder)> make;  // makes it, gives its path
    std::string problem;                              // what the message says after the path
};

inline QString MakePipe(const QDir& folder)
{
    const QString path = folder.filePath("pipe.ventaro");
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

inline QString MakeFolder(const QDir& folder)
{
    EXPECT_TRUE(folder.mkdir("folder.ventaro"));
    return folder.filePath("folder.ventaro");
}

// 256 MB and one byte: the smallest file refused for its size.
inline QString MakeOversized(const QDir& folder)
{
    const QString path = folder.filePath("huge.ventaro");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize((qint64{256} << 20) + 1));
    return path;
}

inline const HostileFile kHostileFiles[] = {
    {"NamedPipe", MakePipe, "is a named pipe, not a file"},
    {"Device", [](const QDir&) { return QStringLiteral("/dev/zero"); }, "is a device, not a file"},
    {"Folder", MakeFolder, "is a folder, not a file"},
    {"Oversized", MakeOversized, "is larger than 256 MB, too large to be read"},
};

// While it lives, a reader blocked on the named pipe at `path` is given an end of file after
// `patience`; released() says whether that was needed.
class PipeRelease {
public:
    explicit PipeRelease(const QString& path, std::chrono::seconds patience = std::chrono::seconds(10))
        : name_(QFile::encodeName(path)), thread_([this, patience] { watch(patience); })
    {
    }
    ~PipeRelease()
    {
        done_ = true;
        thread_.join();
    }
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;
    bool released() const { return released_; }

private:
    void watch(std::chrono::seconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        struct stat status {};
        if (done_ || stat(name_.constData(), &status) != 0 || !S_ISFIFO(status.st_mode)) return;
        // Opening the writing end succeeds only while a reader waits; closing it ends that read.
        while (!done_) {
            const int fd = open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                released_ = true;
                close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray name_;
    std::atomic<bool> done_{false};
    std::atomic<bool> released_{false};
    std::thread thread_;
};

}  // namespace ventaro::test
