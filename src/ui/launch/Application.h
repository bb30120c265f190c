#pragma once
// The window program once its command line has been read: the application's name, version,
// desktop file name and icon, then the window with the file asked for.
#include <QString>

#include <functional>

namespace ventaro {

class TForm1;

// Needs the QApplication to exist.
void SetUpApplication();

// Opens the window, lets `extend` add to it (windows that build on it, with their commands), shows
// `file` in it unless empty, and runs until the window closes.
int RunWindow(const QString& file, const std::function<void(TForm1&)>& extend = {});

}  // namespace ventaro
