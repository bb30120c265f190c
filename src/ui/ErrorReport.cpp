#include "ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

#include "ErrorMessage.h"
#include "pointer/HeldPress.h"

namespace ventaro {
namespace {

ReportSink& CurrentSink()
{
    static ReportSink sink;
    return sink;
}

void ShowMessageBox(const ErrorReportText& report)
{
    QMessageBox box(QMessageBox::Critical, report.caption, report.text, QMessageBox::Ok);
    box.setInformativeText(report.informative);
    // The message quotes what the user typed: markup in it must show as typed, not be rendered.
    // The box sets the format of its main text only; the informative line has a label of its own.
    box.setTextFormat(Qt::PlainText);
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.exec();
}

bool returningFocus = false;

void FocusWithTextSelected(QWidget& input)
{
    // The control the focus was passing to is not left by the user: no exit of its own runs.
    returningFocus = true;
    input.setFocus(Qt::OtherFocusReason);
    returningFocus = false;
    auto* field = qobject_cast<QLineEdit*>(&input);
    if (!field) return;
    field->selectAll();
    // A report from the field's own exit comes before the field hears of losing the focus, which
    // drops the selection: select once more after that.
    QMetaObject::invokeMethod(
        field,
        [field] {
            if (field->hasFocus()) field->selectAll();
        },
        Qt::QueuedConnection);
}

}  // namespace

bool FocusReturnsToReportedInput() { return returningFocus; }

ReportSink SetReportSink(ReportSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

ErrorSink SetErrorSink(ErrorSink sink)
{
    ReportSink previous = sink ? SetReportSink([sink = std::move(sink)](const ErrorReportText& report) {
        sink(report.caption, report.text);
    })
                               : SetReportSink({});
    if (!previous) return {};
    return [previous = std::move(previous)](const QString& caption, const QString& text) {
        previous({caption, text, {}});
    };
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
    const std::optional<ErrorContext> context = TakeErrorContext();
    const ErrorReportText report{ApplicationTitle(), ReportText(message),
                                 context ? context->informative : QString()};
    // Before any box: a press held while it shows would never see its release.
    EndHeldPress();
    if (CurrentSink())
        CurrentSink()(report);
    else
        ShowMessageBox(report);
    // Not into a field that is no longer shown (its page was turned away, which is what left it):
    // it would lose the focus again at once and report a second time.
    if (context && context->input && context->input->isVisible()) FocusWithTextSelected(*context->input);
}

}  // namespace ventaro
