#pragma once
// The project file the window works on: opening (the menu, the command line, a file dropped on
// the window), saving, the title "<file name> - Ventaro" with "*" while the inputs differ from the
// file, and the Save / Discard / Cancel question before unsaved changes to a file would be lost.
// Without a file the window is as it always was: titled "Ventaro", closed at once. "New" goes back
// to the start-up figures without a file. The file dialogs start in the project's folder, or in
// the home folder while there is no file.
#include <QObject>
#include <QString>

#include "ProjectDocument.h"

namespace ventaro {

class TForm1;

class ProjectSession : public QObject {
    Q_OBJECT
public:
    explicit ProjectSession(TForm1& window);

    // The file's path; empty while there is none.
    const QString& path() const { return path_; }
    bool hasUnsavedChanges() const;

    // Asks about unsaved changes, then reads and shows the file; a refused file is reported and
    // leaves the window's inputs as they were. False when the file was refused or the user kept
    // the unsaved changes.
    bool openFile(const QString& path);
    void open();
    // The start-up figures without a file, once unsaved changes are settled.
    void newProject();
    // False when the user cancelled or the file could not be written (which is reported).
    bool save();
    bool saveAs();

signals:
    // After a file was read and shown, or written: its absolute path.
    void opened(const QString& path);
    void saved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool writeTo(const QString& path);
    // True when the window's inputs may be replaced or dropped: saved, discarded, or no file.
    bool settleUnsavedChanges();
    void showTitle();

    TForm1& window_;
    QString plainTitle_;  // the window's own title, shown while there is no file
    QString path_;
    ProjectDocument saved_;  // as the file holds it
};

}  // namespace ventaro
