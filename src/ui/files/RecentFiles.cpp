/*
 * Keeps the list of recent project paths in the user's settings and shows it as a menu. No copy is
 * held in memory: adding, clearing and filling each go to the settings, so the menu shows what is
 * stored at that moment. Choosing an entry only emits chosen; opening the file is left to whoever
 * is connected.
 */
#include "files/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/UserSettings.h"

namespace ventaro {
namespace {

constexpr const char* kKey = "recentProjects";

// "&3 plant.ventaro", a "&" in the name standing for itself.
QString EntryText(int number, const QString& path)
{
    // The third entry "R&D.ventaro" becomes "&3 R&&D.ventaro", with 3 as its access key. The name
    // is put in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName().replace('&', "&&"));
}

}  // namespace

RecentFiles::RecentFiles(QMenu& menu, QObject* parent) : QObject(parent), menu_(menu)
{
    menu_.setToolTipsVisible(true);
    connect(&menu_, &QMenu::aboutToShow, this, &RecentFiles::fill);
}

QStringList RecentFiles::paths() { return UserSettings().value(kKey).toStringList().mid(0, kKept); }

void RecentFiles::add(const QString& path)
{
    // Paths are compared as text, so a relative one is made absolute first; otherwise the same
    // file could be listed twice.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    UserSettings().setValue(kKey, list.mid(0, kKept));
}

void RecentFiles::clear() { UserSettings().remove(kKey); }

void RecentFiles::fill()
{
    menu_.clear();
    const QStringList list = paths();
    for (int i = 0; i < list.size(); ++i) {
        QAction* entry = menu_.addAction(EntryText(i + 1, list[i]));
        entry->setToolTip(QDir::toNativeSeparators(list[i]));
        // The path is captured by value because `list` is gone by the time the entry is clicked.
        connect(entry, &QAction::triggered, this, [this, path = list[i]] { emit chosen(path); });
    }
    if (list.isEmpty()) menu_.addAction(tr("No recent projects"))->setEnabled(false);
    menu_.addSeparator();
    QAction* clearList = menu_.addAction(tr("&Clear list"), this, &RecentFiles::clear);
    clearList->setEnabled(!list.isEmpty());
}

}  // namespace ventaro
