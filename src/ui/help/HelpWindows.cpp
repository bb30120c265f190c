/*
 * Shows the two dialogs through one shared template that creates each on demand and reuses it
 * afterwards.
 */
#include "HelpWindows.h"

#include <QWidget>

#include "AboutDialog.h"
#include "HelpDialog.h"

namespace ventaro {
namespace {

template <typename Dialog>
void ShowOnTop(QPointer<Dialog>& dialog, QWidget& window)
{
    // QPointer turns null once its dialog is destroyed, so a new one is made then.
    if (!dialog) dialog = new Dialog(&window);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace

HelpWindows::HelpWindows(QWidget& window) : QObject(&window), window_(window) {}

void HelpWindows::showHelp() { ShowOnTop(help_, window_); }
void HelpWindows::showAbout() { ShowOnTop(about_, window_); }

}  // namespace ventaro
