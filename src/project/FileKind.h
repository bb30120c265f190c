#pragma once
// What a path names when it is not a regular file, in the words the messages use: "a folder",
// "a named pipe", "a device", "a socket". Neither read nor replaced: reading one could block or
// never end, and replacing one swaps it for a file.
#include <QString>

#include <sys/stat.h>

namespace ventaro {

// Empty for a regular file; "a special file" for a kind without a name of its own.
QString NonFileKind(const struct stat& status);

}  // namespace ventaro
