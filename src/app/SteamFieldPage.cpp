#include "SteamFieldPage.h"

#include <QObject>

#include "NamedComboBox.h"
#include "ProjectHost.h"
#include "SteamFieldTab.h"

namespace ventaro {

void AddSteamFieldPage(ProjectHost& host)
{
    host.fillPage(QObject::tr("Steam Field"), [&host](QWidget* parent) {
        // Its combo boxes are heard by their labels, as the risk window's are.
        KeepComboBoxNamesWithin(*parent);
        return new SteamFieldTab(host, parent);
    });
}

}  // namespace ventaro
