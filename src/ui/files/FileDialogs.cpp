/*
 * Asks the user for a file path or for a decision about unsaved changes, and lets a test answer
 * instead. Each question has a replaceable function held for the whole program; while it is empty,
 * the Qt dialog is shown. Answers come back as plain values: an empty path or Cancel means that
 * the user backed out.
 */
#include "files/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace ventaro {
namespace {

FileChooser& CurrentChooser()
{
    // Built on first use, so a replacement can be set at any time, even before main().
    static FileChooser chooser;
    return chooser;
}

UnsavedQuestion& CurrentQuestion()
{
    static UnsavedQuestion question;
    return question;
}

QString ShowFileDialog(QWidget& parent, const FileQuestion& question)
{
    // A bare name, or none, starts in the home folder rather than wherever the program was started.
    QFileDialog dialog(&parent, question.caption, QDir::home().filePath(question.suggestedPath), question.filter);
    if (question.kind == FileQuestion::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

UnsavedChoice ShowUnsavedBox(QWidget& parent, const QString& fileName)
{
    QMessageBox box(QMessageBox::Warning, parent.windowTitle(),
                    QObject::tr("Save the changes to %1?").arg(fileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
    box.setInformativeText(QObject::tr("Without saving, the changes are lost."));
    box.setTextFormat(Qt::PlainText);  // the file's name as it is, whatever it holds
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedChoice::Save;
        case QMessageBox::Discard:
            return UnsavedChoice::Discard;
        // Whatever is neither Save nor Discard counts as Cancel, so the changes are kept.
        default:
            return UnsavedChoice::Cancel;
    }
}

}  // namespace

FileChooser SetFileChooser(FileChooser chooser)
{
    // Handing back the previous chooser lets a test restore it when done.
    return std::exchange(CurrentChooser(), std::move(chooser));
}

// The suffix rule holds for a replaced chooser too: saving "plant" gives "plant.ventaro", while
// "plant.txt" has a suffix and stays as it is. A cancelled question stays empty instead of turning
// into ".ventaro".
QString ChooseFile(QWidget& parent, const FileQuestion& question)
{
    QString path = CurrentChooser() ? CurrentChooser()(question) : ShowFileDialog(parent, question);
    // A native dialog may leave the suffix off.
    if (question.kind == FileQuestion::Save && !path.isEmpty() && !question.defaultSuffix.isEmpty() &&
        QFileInfo(path).suffix().isEmpty())
        path += '.' + question.defaultSuffix;
    return path;
}

UnsavedQuestion SetUnsavedQuestion(UnsavedQuestion question)
{
    return std::exchange(CurrentQuestion(), std::move(question));
}

UnsavedChoice AskAboutUnsavedChanges(QWidget& parent, const QString& fileName)
{
    return CurrentQuestion() ? CurrentQuestion()(fileName) : ShowUnsavedBox(parent, fileName);
}

}  // namespace ventaro
