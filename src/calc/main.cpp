// ventaro-calc: the calculator without a window (see CalcRun.h).
#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "CalcRun.h"

namespace {

// Whether the stream was given at all; asked before Qt opens files of its own, which would take
// the number of a closed one.
bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

}  // namespace

int main(int argc, char* argv[])
{
    const bool inOpen = IsOpen(STDIN_FILENO);
    const bool outOpen = IsOpen(STDOUT_FILENO);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ventaro-calc");
    QCoreApplication::setApplicationVersion(VENTARO_VERSION);
    QFile in;
    QFile out;
    QFile err;
    // By descriptor and unbuffered: each write meets the system at once, so a full disk is seen by
    // the write it cuts short, and a line is read as bytes, NULs and all.
    // A closed stream stays an unopened device, which reads and writes as closed.
    if (inOpen) in.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (outOpen) out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return ventaro::RunCalc(QCoreApplication::arguments(), {in, out, err});
}
