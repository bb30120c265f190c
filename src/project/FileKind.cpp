/*
 * Names the kind from the mode's type bits; the empty string for a regular file is what
 * AtomicFileWriter takes as leave to write.
 */
#include "FileKind.h"

namespace ventaro {

QString NonFileKind(const struct stat& status)
{
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a named pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a special file";
}

}  // namespace ventaro
