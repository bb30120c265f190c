#pragma once
// Answers the file menu's questions in place of its dialogs while it lives, and records what was
// asked. A question without an answer lined up fails the test and is answered by cancelling.
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

#include "files/FileDialogs.h"

namespace ventaro::testing {

class FileDialogAnswers {
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    // The next file question is answered with `path`.
    void choose(const QString& path) { paths_.push_back(path); }
    // The next unsaved-changes question is answered with `choice`.
    void answer(UnsavedChoice choice) { choices_.push_back(choice); }

    const QList<FileQuestion>& fileQuestions() const { return fileQuestions_; }
    // The file names that the unsaved-changes question named.
    const QStringList& unsavedQuestions() const { return unsavedQuestions_; }

private:
    std::deque<QString> paths_;
    std::deque<UnsavedChoice> choices_;
    QList<FileQuestion> fileQuestions_;
    QStringList unsavedQuestions_;
    FileChooser previousChooser_;
    UnsavedQuestion previousQuestion_;
};

}  // namespace ventaro::testing
