#pragma once
// The window program's command line: `ventaro [FILE]`, `ventaro --report OUT.pdf [FILE]`, --help
// and --version, and the check that
// there is a display to open the window on. Parsed before any QApplication exists, so --help,
// --version and a missing display never need one; Qt's own window options (-platform, -style,
// ...) are accepted and left to QApplication.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ventaro {

struct LaunchRequest {
    bool openWindow = false;
    QString file;          // to open in the window (or to report on); empty for none
    QString report;        // the PDF to write instead of opening the window; empty for none
    QString output;        // to print before exiting when there is no window
    bool toError = false;  // print `output` on standard error
    int exitCode = 0;
};

// `arguments` as main receives them, the program's path first.
LaunchRequest ParseCommandLine(const QStringList& arguments);

// A window can open: an X11 or Wayland display is named, or a Qt platform is chosen (in the
// environment or with -platform).
bool HasDisplay(const QProcessEnvironment& environment, const QStringList& arguments);

// The one line said when there is none.
QString NoDisplayMessage(const QString& program);

}  // namespace ventaro
