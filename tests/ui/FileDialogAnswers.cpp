/*
 * Swaps the file chooser and the unsaved-changes question for lambdas that log what was asked and
 * hand out the lined-up answers, oldest first. The destructor reports answers left over, then puts
 * the previous handlers back. The lambdas hold `this`, so the object must stay where it is while
 * they are installed.
 */
#include "FileDialogAnswers.h"

#include <gtest/gtest.h>

namespace ventaro::testing {

FileDialogAnswers::FileDialogAnswers()
{
    previousChooser_ = SetFileChooser([this](const FileQuestion& question) {
        fileQuestions_ << question;
        if (paths_.empty()) {
            // ADD_FAILURE neither throws nor returns, so the caller still needs an answer.
            ADD_FAILURE() << "unexpected file question: " << question.caption.toStdString();
            return QString();
        }
        const QString path = paths_.front();
        paths_.pop_front();
        return path;
    });
    previousQuestion_ = SetUnsavedQuestion([this](const QString& fileName) {
        unsavedQuestions_ << fileName;
        if (choices_.empty()) {
            ADD_FAILURE() << "unexpected question about unsaved changes to " << fileName.toStdString();
            return UnsavedChoice::Cancel;
        }
        const UnsavedChoice choice = choices_.front();
        choices_.pop_front();
        return choice;
    });
}

FileDialogAnswers::~FileDialogAnswers()
{
    if (!paths_.empty()) ADD_FAILURE() << paths_.size() << " file answer(s) never asked for";
    if (!choices_.empty()) ADD_FAILURE() << choices_.size() << " unsaved-changes answer(s) never asked for";
    SetFileChooser(std::move(previousChooser_));
    SetUnsavedQuestion(std::move(previousQuestion_));
}

}  // namespace ventaro::testing
