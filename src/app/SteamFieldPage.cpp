/*
 * Gives the host a builder for the Steam Field page's content; the host must outlive that builder.
 */
#include "SteamFieldPage.h"

#include <QObject>

#include "ProjectHost.h"
#include "SteamFieldTab.h"

namespace ventaro {

void AddSteamFieldPage(ProjectHost& host)
{
    host.fillPage(QObject::tr("Steam Field"), [&host](QWidget* parent) { return new SteamFieldTab(host, parent); });
}

}  // namespace ventaro
