#pragma once
// "Open Recent": the last eight projects opened or saved, newest first, kept in the user's
// settings so every window and every later session sees them, with a command to clear the list.
// The settings are read when the menu drops down, so start-up never waits for them.
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace ventaro {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kKept = 8;

    // Fills `menu` each time it is about to show.
    RecentFiles(QMenu& menu, QObject* parent);

    static QStringList paths();
    // To the top of the list; a path already there moves up.
    static void add(const QString& path);
    static void clear();

signals:
    void chosen(const QString& path);

private:
    void fill();

    QMenu& menu_;
};

}  // namespace ventaro
