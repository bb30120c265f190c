/*
 * Holds one pending error context in a single slot: a step left by an exception fills it, and the
 * error report empties it or the next guarded handler resets it.
 */
#include "ErrorContext.h"

#include <exception>
#include <utility>

#include "accessibility/InputDescriptions.h"

namespace ventaro {
namespace {

std::optional<ErrorContext>& Kept()
{
    static std::optional<ErrorContext> context;
    return context;
}

}  // namespace

ErrorContext InputContext(QWidget& input)
{
    if (const InputDescription* description = FindInputDescription(input.objectName()))
        return {ExpectationText(*description), &input};
    return {QStringLiteral("This happened while reading %1.").arg(input.objectName()), &input};
}

ErrorContext StepContext(const char* whileDoing)
{
    return {QStringLiteral("This happened %1.").arg(QString::fromUtf8(whileDoing)), nullptr};
}

ErrorStep::ErrorStep(const char* whileDoing) : ErrorStep(Context{}) { next(whileDoing); }

ErrorStep::ErrorStep(Context context) : context_(std::move(context)), uncaught_(std::uncaught_exceptions()) {}

ErrorStep::~ErrorStep()
{
    // A step built while another exception unwinds starts at 1, so only a count of 2 means its own
    // scope failed.
    if (std::uncaught_exceptions() <= uncaught_ || Kept() || !context_) return;
    // An exception escaping here during unwinding would terminate the program.
    try {
        Kept() = context_();
    } catch (...) {
        // Without its context the report still shows the message itself.
    }
}

void ErrorStep::next(const char* whileDoing)
{
    // Only the pointer is captured, so the text must outlive the step, as a literal does.
    context_ = [whileDoing] { return StepContext(whileDoing); };
}

void ErrorStep::next(Context context) { context_ = std::move(context); }

// A plain move would leave the slot engaged.
std::optional<ErrorContext> TakeErrorContext() { return std::exchange(Kept(), std::nullopt); }

void ForgetErrorContext() { Kept().reset(); }

}  // namespace ventaro
