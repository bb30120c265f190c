#include "ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "ErrorMessage.h"

namespace ventaro {
namespace {

ErrorSink& CurrentSink()
{
    static ErrorSink sink;
    return sink;
}

void ShowMessageBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // The message quotes what the user typed: markup in it must show as typed, not be rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

ErrorSink SetErrorSink(ErrorSink sink)
{
    ErrorSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

QString ReportText(const std::string& message) { return QString::fromStdString(ShownErrorText(message)); }

QString ApplicationTitleOf(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf('.'));
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitleOf(QCoreApplication::applicationFilePath()); }

void ReportError(const std::string& message)
{
    const QString caption = ApplicationTitle();
    const QString text = ReportText(message);
    if (CurrentSink())
        CurrentSink()(caption, text);
    else
        ShowMessageBox(caption, text);
}

}  // namespace ventaro
