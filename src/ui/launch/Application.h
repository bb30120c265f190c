#pragma once
// The window program once its command line has been read: the application's name, version,
// desktop file name and icon, then the window with the file asked for.
#include <QString>

namespace ventaro {

// Needs the QApplication to exist.
void SetUpApplication();

// Opens the window, shows `file` in it unless empty, and runs until the window closes.
int RunWindow(const QString& file);

}  // namespace ventaro
