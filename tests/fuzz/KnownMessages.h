#pragma once
// The messages the program can give, as its error report shows them.
#include <QString>

namespace ventaro::fuzz {

// True when `text` is one of the program's messages: a conversion message quoting any text, or one
// of the calculation messages, each with the report's full stop. `quoted` receives the quoted text
// of a conversion message (and is cleared otherwise).
bool IsKnownMessage(const QString& text, QString& quoted);

// True when `text` says nothing a user can act on: an exception's own text from the C++ library
// ("map::at", "vector::_M_range_check", "stod", "bad_alloc"), or the report of an exception that
// carried no message of the program's.
bool IsLibraryMessage(const QString& text);

}  // namespace ventaro::fuzz
