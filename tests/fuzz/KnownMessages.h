#pragma once
// The messages the program can give, as its error report shows them.
#include <QString>

namespace ventaro::fuzz {

// True when `text` is one of the program's messages: a conversion message quoting any text, or one
// of the calculation messages, each with the report's full stop. `quoted` receives the quoted text
// of a conversion message (and is cleared otherwise).
bool IsKnownMessage(const QString& text, QString& quoted);

}  // namespace ventaro::fuzz
