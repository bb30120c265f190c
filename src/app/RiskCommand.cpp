/*
 * Adds the command that brings up the main window's one risk window. The window is looked up among
 * the main window's children at each use, so no pointer to it is kept here.
 */
#include "RiskCommand.h"

#include <QFileInfo>
#include <QKeySequence>

#include "ProjectHost.h"
#include "RiskWindow.h"

namespace ventaro {

void AddRiskCommand(ProjectHost& host, std::function<void(const RiskSummary&)> summarised)
{
    host.addCommand(QObject::tr("Ris&k…"), QKeySequence(QObject::tr("Ctrl+R")), [&host, summarised] {
        // A child window: it closes with the main window.
        QWidget& window = host.window();
        auto* risk = window.findChild<RiskWindow*>();
        if (!risk) {
            risk = new RiskWindow([&host] { return host.document(); }, &window);
            // Connected only when the window is made; doing so at each use would call the slots
            // several times for one signal.
            QObject::connect(&host, &ProjectHost::documentChanged, risk, &RiskWindow::ProjectChanged);
            risk->SetProjectName([&host] { return QFileInfo(host.filePath()).fileName(); });
            if (summarised) QObject::connect(risk, &RiskWindow::RunSummarised, risk, summarised);
        }
        risk->show();
        risk->raise();
        risk->activateWindow();
    });
}

}  // namespace ventaro
