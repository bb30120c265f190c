/*
 * Adds a menu action that looks for a RiskWindow among the main window's children, creates one if
 * there is none, and brings it to the front, so repeated use keeps to one window.
 */
#include "RiskCommand.h"

#include <QKeySequence>

#include "RiskWindow.h"
#include "Unit1.h"
#include "menu/ProjectMenu.h"

namespace ventaro {

void AddRiskCommand(TForm1& window)
{
    window.Menu().addActionBeforeLastGroup(
        QObject::tr("&Risk…"), QKeySequence(QObject::tr("Ctrl+R")), &window, [&window] {
            // A child window: it closes with the main window.
            auto* risk = window.findChild<RiskWindow*>();
            if (!risk) risk = new RiskWindow([&window] { return window.CurrentDocument(); }, &window);
            risk->show();
            risk->raise();
            risk->activateWindow();
        });
}

}  // namespace ventaro
