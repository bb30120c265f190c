/*
 * Passes each ProjectHost call on to the main form, so that pages and commands work with the
 * project without knowing TForm1. It keeps no copy of the project: the document, results and path
 * are asked of the form at each call.
 */
#include "MainWindowHost.h"

#include <utility>

#include "Unit1.h"
#include "files/ProjectSession.h"
#include "menu/ProjectMenu.h"

namespace ventaro {

// The form is passed to the base as parent as well as kept as a reference, which is valid because
// the host goes when the form does.
MainWindowHost::MainWindowHost(TForm1& form) : ProjectHost(&form), form_(form)
{
    // Signal joined to signal: the form's own are sent on as the host's, so listeners such as the
    // risk window connect to the host alone.
    connect(&form_, &TForm1::Calculated, this, &ProjectHost::calculated);
    connect(&form_, &TForm1::InputsChanged, this, &ProjectHost::documentChanged);
}

ProjectDocument MainWindowHost::document() const { return form_.CurrentDocument(); }

const ScenarioResult* MainWindowHost::results() const { return form_.ShownResults(); }

void MainWindowHost::amendDocument(const std::function<void(ProjectDocument&)>& change)
{
    form_.AmendDocument(change);
}

void MainWindowHost::openCase(const ProjectDocument& document) { form_.ShowDocument(document); }

void MainWindowHost::calculate() { form_.CalculateProject(); }

void MainWindowHost::addPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build)
{
    form_.AddPage(caption, std::move(build));
}

void MainWindowHost::fillPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build)
{
    form_.FillPage(caption, std::move(build));
}

QAction* MainWindowHost::addCommand(const QString& text, const QKeySequence& keys, std::function<void()> run)
{
    return form_.Menu().addActionBeforeLastGroup(text, keys, this, std::move(run));
}

QString MainWindowHost::filePath() const { return form_.Session().path(); }

QWidget& MainWindowHost::window() { return form_; }

}  // namespace ventaro
