#pragma once
// The window program once its command line has been read: the application's name, version,
// desktop file name and icon, then the main window with the tabs and windows that build on it.
#include <QString>

namespace ventaro {

class ProjectHost;

// Needs the QApplication to exist.
void SetUpApplication();

// Adds to the project the windows that build on it, with their commands.
void AddWindows(ProjectHost& host);

// Opens the main window with every window added, shows `file` in it unless empty, and runs until
// the window closes.
int RunWindow(const QString& file);

}  // namespace ventaro
