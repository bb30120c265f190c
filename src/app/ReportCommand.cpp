/*
 * Turns a project into a PDF by two routes that share ReportOf and WriteReport. The window command
 * asks for a path, takes the host's document as it stands at that moment and adds the last risk
 * summary if there is one. The command-line route reads a file or falls back to the default
 * project, and turns failures into exit statuses. Both check the target before building the
 * report, so a refused path costs no calculation.
 */
#include "ReportCommand.h"

#include <QDate>
#include <QFileInfo>
#include <QKeySequence>
#include <QStatusBar>

#include <cstdio>

#include "ErrorReport.h"
#include "ProjectFile.h"
#include "ProjectHost.h"
#include "ReportPdf.h"
#include "ReportTarget.h"
#include "RiskSummaryText.h"
#include "files/FileDialogs.h"
#include "files/ResultsOut.h"
#include "status/SavedNotice.h"

namespace ventaro {
namespace {

QString ProjectName(const ProjectHost& host)
{
    const QString path = host.filePath();
    return path.isEmpty() ? QObject::tr("Untitled project") : QFileInfo(path).fileName();
}

// The encoded bytes are a temporary that lives until fputs returns, so the pointer stays valid.
void Say(const QString& line) { std::fputs((line + '\n').toLocal8Bit().constData(), stderr); }

}  // namespace

void AddReportCommand(ProjectHost& host, std::function<const RiskSummary*()> lastRisk)
{
    // Beside "Export cash flows…" (Ctrl+E); confirmed in the status bar as the other exports are.
    QStatusBar* bar = host.window().findChild<QStatusBar*>();
    // Null when the window has no status bar; a successful export then shows no confirmation.
    SavedNotice* notice = bar ? new SavedNotice(*bar) : nullptr;
    host.addCommand(QObject::tr("Export repor&t…"), QKeySequence(QObject::tr("Ctrl+Shift+E")), [&host, lastRisk, notice] {
        QWidget& window = host.window();
        const QString name = ProjectName(host);
        const QString path = ChooseFile(
            window, FileQuestion::ToSave(QObject::tr("Export report"), ResultFileName(host.filePath(), "report", "pdf"),
                                         QObject::tr("PDF documents (*.pdf)"), QStringLiteral("pdf")));
        if (path.isEmpty()) return;
        if (const auto problem = ReportTargetProblem(path, host.filePath())) {
            ReportError((path + ": cannot be saved (" + *problem + ")").toStdString());
            return;
        }
        ReportContent content = ReportOf(name, QDate::currentDate(), host.document());
        // An empty std::function would throw if called, so it is tested first; a null result also
        // leaves the risk part out. Asking here, not at registration, picks up the latest run.
        if (const RiskSummary* risk = lastRisk ? lastRisk() : nullptr)
            content.risk = RiskSummaryText(*risk, content.document);
        if (const auto reason = WriteReport(path, content))
            ReportError((path + ": cannot be saved (" + *reason + ")").toStdString());
        else if (notice)
            notice->saved(path);
    });
}

int WriteReportOf(const QString& output, const QString& projectFile)
{
    if (const auto problem = ReportTargetProblem(output, projectFile)) {
        Say("ventaro: " + output + ": not written (" + *problem + ")");
        return 2;
    }
    ProjectDocument document = DefaultProject();
    if (!projectFile.isEmpty()) {
        const ProjectReadResult read = ReadProjectFile(projectFile);
        if (!read.document) {
            Say("ventaro: " + read.error.message);
            return 2;
        }
        document = *read.document;
    }
    const QString name = projectFile.isEmpty() ? QObject::tr("Default project") : QFileInfo(projectFile).fileName();
    const ReportContent content = ReportOf(name, QDate::currentDate(), document);
    // Tested before WriteReport, so a failed calculation leaves the output path untouched and
    // exits with 1, not 3.
    if (!content.result.ok()) {
        Say("ventaro: " + QString::fromStdString(content.result.error));
        return 1;
    }
    if (const auto reason = WriteReport(output, content)) {
        Say("ventaro: " + output + ": cannot be saved (" + *reason + ")");
        return 3;
    }
    return 0;
}

}  // namespace ventaro
