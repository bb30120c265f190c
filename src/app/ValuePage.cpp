/*
 * Gives the host a builder for a new Value page, which uses the host by reference.
 */
#include "ValuePage.h"

#include <QObject>

#include "ProjectHost.h"
#include "ValueTab.h"

namespace ventaro {

void AddValuePage(ProjectHost& host)
{
    host.addPage(QObject::tr("Value"), [&host](QWidget* parent) { return new ValueTab(host, parent); });
}

}  // namespace ventaro
