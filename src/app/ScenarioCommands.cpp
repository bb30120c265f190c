/*
 * Adds two menu commands that hand the host to PinScenario and ShowCompareWindow. Both hold it by
 * reference, so it must outlive them.
 */
#include "ScenarioCommands.h"

#include <QKeySequence>

#include "PinCommands.h"
#include "ProjectHost.h"

namespace ventaro {

void AddScenarioCommands(ProjectHost& host)
{
    host.addCommand(QObject::tr("&Pin scenario…"), QKeySequence(QObject::tr("Ctrl+D")),
                    [&host] { PinScenario(host); });
    host.addCommand(QObject::tr("Co&mpare…"), QKeySequence(QObject::tr("Ctrl+M")),
                    [&host] { ShowCompareWindow(host); });
}

}  // namespace ventaro
