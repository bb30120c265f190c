/*
 * Ties the window's inputs to a project file and guards them against being lost. Two values carry
 * the state: the path, empty without a project, and the document as the file holds it; comparing
 * the latter with the window's current document tells whether there are unsaved changes. Opening,
 * starting anew and closing first go through settleUnsavedChanges() and stop if it returns false.
 * An event filter on the window adds closing and file drops to the same path.
 */
#include "files/ProjectSession.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "ErrorReport.h"
#include "ProjectFile.h"
#include "Unit1.h"
#include "files/FileDialogs.h"

namespace ventaro {
namespace {

constexpr const char* kProjectFilter = "Ventaro projects (*.ventaro)";
constexpr const char* kProjectSuffix = "ventaro";

// The one local file a drag carries, or an empty path.
QString DroppedFile(const QMimeData* data)
{
    // Two files dropped together, or a web address, give an empty path and are refused.
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    return data->urls().front().toLocalFile();
}

}  // namespace

// The window needs its own title before this runs: it is read once here and is later put after the
// file's name. The window is also the parent, so it deletes the session.
ProjectSession::ProjectSession(TForm1& window)
    : QObject(&window), window_(window), plainTitle_(window.windowTitle())
{
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    connect(&window_, &TForm1::InputsChanged, this, &ProjectSession::showTitle);
}

bool ProjectSession::hasUnsavedChanges() const
{
    // Without a path the comparison is skipped, so edits to the start-up figures never raise the
    // question.
    return !path_.isEmpty() && window_.CurrentDocument() != saved_;
}

bool ProjectSession::openFile(const QString& path)
{
    // Asked first: whatever the new file turns out to be, the edits are safe by then.
    if (!settleUnsavedChanges()) return false;
    const ProjectReadResult read = ReadProjectFile(path);
    // Path and saved document are still untouched here, so a refused file leaves the session on
    // the project it had.
    if (!read.document) {
        ReportError(read.error.message.toStdString());
        return false;
    }
    // Taken first, so the title follows the file while the calculations run.
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = *read.document;
    window_.ShowDocument(*read.document);
    showTitle();
    emit opened(path_);
    return true;
}

void ProjectSession::open()
{
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path =
        ChooseFile(window_, FileQuestion::ToOpen(tr("Open project"), folder, kProjectFilter));
    if (!path.isEmpty()) openFile(path);
}

void ProjectSession::newProject()
{
    if (!settleUnsavedChanges()) return;
    // Cleared before the new figures are shown, so a title update set off by them already finds no
    // file.
    path_.clear();
    saved_ = ProjectDocument();
    window_.ShowDocument(DefaultProject());
    showTitle();
}

bool ProjectSession::save() { return path_.isEmpty() ? saveAs() : writeTo(path_); }

bool ProjectSession::saveAs()
{
    const QString suggested = path_.isEmpty() ? QDir::home().filePath(QStringLiteral("project.ventaro")) : path_;
    const QString path = ChooseFile(
        window_, FileQuestion::ToSave(tr("Save project as"), suggested, kProjectFilter, kProjectSuffix));
    return !path.isEmpty() && writeTo(path);
}

bool ProjectSession::writeTo(const QString& path)
{
    // Taken once, so that what is written and what later counts as saved are the same document. If
    // writing fails, the old path and saved document stay, and the title keeps its mark.
    const ProjectDocument document = window_.CurrentDocument();
    if (const auto error = WriteProjectFile(path, document)) {
        ReportError(error->message.toStdString());
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = document;
    showTitle();
    emit saved(path_);
    return true;
}

bool ProjectSession::settleUnsavedChanges()
{
    if (!hasUnsavedChanges()) return true;
    switch (AskAboutUnsavedChanges(window_, QFileInfo(path_).fileName())) {
        case UnsavedChoice::Save:
            // A failed write returns false and so stops the close or the opening that asked. The
            // path is not empty here, so save() writes at once without asking for a name.
            return save();
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Cancel:
            return false;
    }
    return false;
}

void ProjectSession::showTitle()
{
    if (path_.isEmpty()) {
        window_.setWindowTitle(plainTitle_);
        window_.setWindowModified(false);
        return;
    }
    // "[*]" is where Qt shows the "*" while the window is marked modified; one in the file's
    // name is doubled to stand for itself.
    const QString name = QFileInfo(path_).fileName().replace("[*]", "[*][*]");
    window_.setWindowTitle(name + QStringLiteral("[*] - ") + plainTitle_);
    // Compared afresh after each change: an edit taken back by hand clears the mark again.
    window_.setWindowModified(window_.CurrentDocument() != saved_);
}

bool ProjectSession::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_) return false;
    switch (event->type()) {
        case QEvent::Close:
            if (!settleUnsavedChanges()) {
                // Both are needed: ignore() refuses the close, and returning true keeps the event
                // from the window's own handler, which could accept it again.
                event->ignore();
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Read now and copied into the timer's function, as the drop's data need not outlive
            // the event.
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return true;
            drop->acceptProposedAction();
            // After the drop has ended: opening may ask a question, which must not hold up the
            // program the file came from.
            QTimer::singleShot(0, this, [this, path] { openFile(path); });
            return true;
        }
        default:
            break;
    }
    return false;
}

}  // namespace ventaro
