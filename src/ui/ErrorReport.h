#pragma once
// The one way errors reach the user: a modal box with an error icon and a single OK button,
// captioned with the application's title. Every handler that Qt calls runs inside RunGuarded, so
// no exception ever reaches Qt and the program carries on after OK.
#include <QString>

#include <functional>
#include <new>
#include <string>

#include "CalcError.h"

namespace ventaro {

// Receives every report: the caption and the text as the box shows them.
using ErrorSink = std::function<void(const QString& caption, const QString& text)>;

// Replaces the message box, for tests; an empty sink brings the box back. Returns the previous one.
ErrorSink SetErrorSink(ErrorSink sink);

// The text as shown: a "." is appended when the message is not empty and its last character
// sorts after "." (so "value" gains one, "error." and "50%" do not).
QString ReportText(const std::string& message);

// The program file's name without its folder, cut at its first ".", lower case after the first
// character: "/opt/bin/Ventaro.Bin" gives "Ventaro".
QString ApplicationTitleOf(const QString& programPath);
QString ApplicationTitle();

void ReportError(const std::string& message);

// True when the handler ran to its end, false when it was stopped by a reported error.
template <typename Handler>
bool RunGuarded(Handler&& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const CalcError& error) {
        ReportError(error.what());
    } catch (const std::bad_alloc&) {
        ReportError(msg::kOutOfMemory);
    } catch (const std::exception& error) {
        ReportError(*error.what() ? error.what() : "Unexpected error");
    } catch (...) {
        ReportError("Unexpected error");
    }
    return false;
}

}  // namespace ventaro
