#pragma once
// What the program was doing when an error stopped it, for the report's informative line: the
// input whose text did not read ("Capacity, MW: a number such as 55"), which then gets the focus
// with its text selected once the report is confirmed, or the step that failed ("while computing
// the rate of return").
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace ventaro {

struct ErrorContext {
    QString informative;
    QPointer<QWidget> input;  // null for a step
};

// The expectation of a described input; a step's words when the input is not described.
ErrorContext InputContext(QWidget& input);
// "while computing the rate of return" gives "This happened while computing the rate of return."
ErrorContext StepContext(const char* whileDoing);

// Names the work under way while it lives. When an exception leaves its scope the context is kept
// (the innermost step's, if steps nest) for the report that follows. The context is worked out
// only then, so it can look at what went wrong.
class ErrorStep {
public:
    using Context = std::function<ErrorContext()>;

    explicit ErrorStep(const char* whileDoing);
    explicit ErrorStep(Context context);
    ~ErrorStep();
    ErrorStep(const ErrorStep&) = delete;
    ErrorStep& operator=(const ErrorStep&) = delete;

    void next(const char* whileDoing);
    void next(Context context);

private:
    Context context_;
    int uncaught_;
};

// The context kept for the error being reported, taken once; none when no step named it.
std::optional<ErrorContext> TakeErrorContext();
// Drops a context that no report took (an error caught elsewhere).
void ForgetErrorContext();

}  // namespace ventaro
