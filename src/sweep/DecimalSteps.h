#pragma once
// The texts of a range's steps, computed on decimal digits and never in binary, so that each is
// what a user would type: 0.06 to 0.14 in 17 steps gives "0.06", "0.065", ..., "0.14", never
// "0.06500000000000001". Step i of n is from + i * (to - from) / (n - 1), exact when it ends in
// finitely many digits, else rounded half to even at 15 significant digits. No Qt.
#include <optional>
#include <string>
#include <vector>

namespace ventaro {

// An end is an optional sign, digits with an optional ".", an optional exponent ("1e3"), spaces
// around, at most 18 significant digits.

// True when `text` is such a number.
bool IsDecimalText(const std::string& text);
// What is wrong with `text` as such a number ("is not a number", "is too large for a sweep's
// steps, ..."), after the text itself; empty when nothing is.
std::string DecimalTextProblem(const std::string& text);

// Every step's text from `from` to `to` in `steps` steps (2 or more). Throws std::invalid_argument
// when an end is no such number.
std::vector<std::string> DecimalStepTexts(const std::string& from, const std::string& to, int steps);

// The text of `text` times `numerator` / 10, in decimal ("55" times 15 / 10 is "82.5"); nullopt
// when `text` is no number.
std::optional<std::string> ScaledDecimalText(const std::string& text, int numerator);

// True when the text is a whole number ("30", "-2"); the texts above never end in "." or zeros.
bool IsWholeDecimalText(const std::string& text);

}  // namespace ventaro
