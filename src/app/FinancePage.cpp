/*
 * The builder keeps a reference to the host, which must outlive any later call.
 */
#include "FinancePage.h"

#include <QObject>

#include "FinanceTab.h"
#include "ProjectHost.h"

namespace ventaro {

void AddFinancePage(ProjectHost& host)
{
    host.addPage(QObject::tr("Finance"), [&host](QWidget* parent) { return new FinanceTab(host, parent); });
}

}  // namespace ventaro
