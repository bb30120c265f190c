#pragma once
// The one way errors reach the user: a modal box with an error icon and a single OK button,
// captioned with the application's title. Every handler that Qt calls runs inside RunGuarded, so
// no exception ever reaches Qt and the program carries on after OK.
#include <QString>

#include <functional>
#include <string>

#include "CalcError.h"
#include "ErrorContext.h"
#include "ErrorMessage.h"

namespace ventaro {

// Receives every report: the caption and the text as the box shows them.
using ErrorSink = std::function<void(const QString& caption, const QString& text)>;

// Replaces the message box, for tests; an empty sink brings the box back. Returns the previous one.
ErrorSink SetErrorSink(ErrorSink sink);

// A report whole: the informative line below the text names the input and what it expects, or
// the step that failed; it is empty when no step named the work.
struct ErrorReportText {
    QString caption;
    QString text;
    QString informative;
};
using ReportSink = std::function<void(const ErrorReportText& report)>;

// As SetErrorSink, with the informative line. The two replace each other.
ReportSink SetReportSink(ReportSink sink);

// The text as shown (ShownErrorText).
QString ReportText(const std::string& message);

// The program file's name without its folder, cut at its first ".", lower case after the first
// character: "/opt/bin/Ventaro.Bin" gives "Ventaro".
QString ApplicationTitleOf(const QString& programPath);
QString ApplicationTitle();

// Shows the report; once it is confirmed, the input that the error names has the focus with its
// text selected.
void ReportError(const std::string& message);

// True while a report gives the focus back to the input it names. The control that loses the
// focus then has not been left by the user, so its exit must not run (two fields holding no
// number would otherwise hand the focus and the reports back and forth without end).
bool FocusReturnsToReportedInput();

// True when the handler ran to its end, false when it was stopped by a reported error.
template <typename Handler>
bool RunGuarded(Handler&& handler) noexcept
{
    ForgetErrorContext();
    try {
        handler();
        return true;
    } catch (...) {
        ReportError(CaughtErrorMessage());
    }
    return false;
}

}  // namespace ventaro
