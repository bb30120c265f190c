#include "SweepCommand.h"

#include <QKeySequence>

#include "ProjectHost.h"
#include "SweepWindow.h"

namespace ventaro {

void AddSweepCommand(ProjectHost& host)
{
    host.addCommand(QObject::tr("S&weep…"), QKeySequence(QObject::tr("Ctrl+Shift+W")), [&host] {
        // A child window: it closes with the main window.
        QWidget& window = host.window();
        auto* sweep = window.findChild<SweepWindow*>();
        if (!sweep) sweep = new SweepWindow(host, &window);
        sweep->show();
        sweep->raise();
        sweep->activateWindow();
    });
}

}  // namespace ventaro
