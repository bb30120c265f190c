#pragma once
// What a tab or a window that builds on the project sees of it: the document (every input, the
// main window's and those beyond it), the results of the last calculation, a way to change the
// inputs the main window does not show, to open a case and to calculate, and a place for its own
// page and menu command. Tabs and windows include this instead of the main window's header.
#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

#include "ProjectDocument.h"
#include "Scenario.h"

class QWidget;

namespace ventaro {

class ProjectHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ProjectHost() override;

    virtual ProjectDocument document() const = 0;
    // What the charts show: null once a calculation that stopped on an error has cleared them, the
    // last whole calculation's while one stopped before drawing anything.
    virtual const ScenarioResult* results() const = 0;
    // Changes the parts of the document the main window does not show (the inputs of other tabs);
    // the title's "*" follows, as for a typed input. What the window shows stays as it shows it.
    virtual void amendDocument(const std::function<void(ProjectDocument&)>& change) = 0;
    // Shows `document` as the project and calculates; the project file stays the one open, so the
    // title marks the inputs modified against it.
    virtual void openCase(const ProjectDocument& document) = 0;
    // As the project page's "Calculate" does.
    virtual void calculate() = 0;
    // A page after the existing ones, its content made by `build` when it is first shown.
    virtual void addPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build) = 0;
    // The existing empty page of that caption, filled by `build` when it is first shown; a new
    // page after the others where there is none.
    virtual void fillPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build)
    {
        addPage(caption, std::move(build));
    }
    // A menu command ahead of the last group (Quit).
    virtual QAction* addCommand(const QString& text, const QKeySequence& keys, std::function<void()> run) = 0;
    // The open project file's path; empty while the project has no file.
    virtual QString filePath() const = 0;
    // The parent of child windows and dialogs.
    virtual QWidget& window() = 0;

signals:
    // After a calculation that ran to its end: results() is new.
    void calculated();
    // An input may have changed: typed, moved, amended, a file opened.
    void documentChanged();
};

}  // namespace ventaro
