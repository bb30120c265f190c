#pragma once
// The questions the file menu asks: which file to read or write, and what to do with unsaved
// changes. Each goes through a replaceable function, as error reports do, so tests answer them.
#include <QString>

#include <functional>

class QWidget;

namespace ventaro {

struct FileQuestion {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString caption;
    QString suggestedPath;  // the folder or file the dialog starts at; a bare name is in the home folder
    QString filter;         // "Ventaro projects (*.ventaro)"; ";;" between several
    QString defaultSuffix;  // added to a name given without one, without the "."

    static FileQuestion ToOpen(const QString& caption, const QString& folder, const QString& filter)
    {
        return {Open, caption, folder, filter, {}};
    }
    static FileQuestion ToSave(const QString& caption, const QString& suggestedPath, const QString& filter,
                               const QString& defaultSuffix)
    {
        return {Save, caption, suggestedPath, filter, defaultSuffix};
    }
};

// Answers with the chosen path, or an empty one when the user cancels.
using FileChooser = std::function<QString(const FileQuestion& question)>;
// Replaces the file dialog, for tests; an empty chooser brings the dialog back. Returns the previous one.
FileChooser SetFileChooser(FileChooser chooser);
// The chosen path, with the default suffix added to a name that has none.
QString ChooseFile(QWidget& parent, const FileQuestion& question);

enum class UnsavedChoice { Save, Discard, Cancel };
using UnsavedQuestion = std::function<UnsavedChoice(const QString& fileName)>;
UnsavedQuestion SetUnsavedQuestion(UnsavedQuestion question);
// "Save the changes to plant.ventaro?" with Save, Discard and Cancel; Escape cancels.
UnsavedChoice AskAboutUnsavedChanges(QWidget& parent, const QString& fileName);

}  // namespace ventaro
