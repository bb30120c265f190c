#include "RiskCommand.h"

#include <QKeySequence>

#include "ProjectHost.h"
#include "RiskWindow.h"

namespace ventaro {

void AddRiskCommand(ProjectHost& host)
{
    host.addCommand(QObject::tr("Ris&k…"), QKeySequence(QObject::tr("Ctrl+R")), [&host] {
        // A child window: it closes with the main window.
        QWidget& window = host.window();
        auto* risk = window.findChild<RiskWindow*>();
        if (!risk) risk = new RiskWindow([&host] { return host.document(); }, &window);
        risk->show();
        risk->raise();
        risk->activateWindow();
    });
}

}  // namespace ventaro
