/*
 * Tests a reported text in two independent ways, as exact program wording or as C++ library
 * wording; a text may be neither, so one answer never implies the other.
 */
#include "KnownMessages.h"

#include <QRegularExpression>

#include "CalcError.h"

namespace ventaro::fuzz {

bool IsKnownMessage(const QString& text, QString& quoted)
{
    // Leaves `quoted` null, which Reported in the fuzzer relies on to skip its input check for
    // calculation messages.
    quoted.clear();
    static const QRegularExpression conversion(
        QStringLiteral(R"(\A'(.*)' is not a valid (floating point|integer) value\.\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    // Greedy and anchored at both ends, so quotes inside the input survive: ''' is not a valid
    // integer value. yields a single quote.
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

bool IsLibraryMessage(const QString& text)
{
    // Only the last three alternatives are tied to the start; "::" matches anywhere, so "map::at"
    // is caught mid-text.
    static const QRegularExpression library(QStringLiteral(
        R"(::|_M_|\bbad_\w+|\bbasic_string\b|\A(stoi|stol|stoll|stoul|stoull|stof|stod|stold)\b|\AUnexpected error|\AUnknown exception)"));
    return text.trimmed().isEmpty() || library.match(text).hasMatch();
}

}  // namespace ventaro::fuzz
