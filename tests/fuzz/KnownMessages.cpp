/*
 * Recognises an error report by its exact wording, trying the conversion pattern first and the
 * fixed calculation messages after it.
 */
#include "KnownMessages.h"

#include <QRegularExpression>

#include "CalcError.h"

namespace ventaro::fuzz {

bool IsKnownMessage(const QString& text, QString& quoted)
{
    quoted.clear();
    // The group is greedy and runs to the last possible quote, so an input holding ' itself is
    // captured whole.
    static const QRegularExpression conversion(
        QStringLiteral(R"(\A'(.*)' is not a valid (floating point|integer) value\.\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = conversion.match(text);
    if (match.hasMatch()) {
        quoted = match.captured(1);
        return true;
    }
    for (const char* message :
         {msg::kDivisionByZero, msg::kInvalidOperation, msg::kOverflow, msg::kRangeCheck, msg::kOutOfMemory})
        if (text == QString(message) + '.') return true;
    return false;
}

}  // namespace ventaro::fuzz
