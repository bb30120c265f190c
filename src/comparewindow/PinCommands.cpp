#include "PinCommands.h"

#include "CompareWindow.h"
#include "NameQuestion.h"
#include "PinnedCases.h"
#include "ProjectHost.h"

namespace ventaro {

void PinScenario(ProjectHost& host)
{
    ProjectDocument current = host.document();
    const QString proposed = QString::fromStdString(NextPinName(current.scenarios));
    const std::optional<QString> name = AskName(host.window(), QObject::tr("Pin scenario"), proposed);
    if (!name) return;
    // The amendment sees only the parts the window does not show; the inputs are read here.
    PinCurrentCase(current, name->toStdString());
    host.amendDocument([&current](ProjectDocument& document) { document.scenarios = current.scenarios; });
}

void ShowCompareWindow(ProjectHost& host)
{
    // A child window: it closes with the main window.
    QWidget& window = host.window();
    auto* compare = window.findChild<CompareWindow*>();
    if (!compare) compare = new CompareWindow(host, &window);
    compare->show();
    compare->raise();
    compare->activateWindow();
}

}  // namespace ventaro
