#pragma once
// What the user reads when a step fails, shared by the window's error report and the command line
// so both say the same.
#include <string>

namespace ventaro {

// The message as shown: a "." is appended when the message is not empty and its last character
// sorts after "." (so "value" gains one, "error." and "50%" do not).
std::string ShownErrorText(const std::string& message);

// A text of the user's as a message quotes it: each control character (U+0000 to U+001F and U+007F
// to U+009F) written as "\u" and four hexadecimal digits, so a NUL no longer ends the message and
// none acts on a terminal. Other bytes pass as they are.
std::string VisibleText(const std::string& text);

// The message for the exception being handled: a CalcError's or another exception's own message,
// "Out of memory" for a failed allocation, "Unexpected error" for anything else or an empty
// message. Call it only inside a catch block.
std::string CaughtErrorMessage();

}  // namespace ventaro
