#pragma once
// Number texts: what the user types and what the window shows.
// Parsing and formatting never depend on the process locale: "." is always the decimal separator.
// Every failure is a CalcError whose message quotes the whole text as typed.
#include <cstdint>
#include <string>

namespace ventaro {

// Blanks (spaces only) around an optional sign, digits with an optional "." ("5.", ".5" and "."
// are valid), an optional exponent. Built in 80-bit precision.
// Throws "'<text>' is not a valid floating point value", or "Floating point overflow" beyond the
// 80-bit range.
long double ParseReal(const std::string& text);

// Leading spaces, optional sign, decimal digits or hexadecimal after "$", "x", "X", "0x", "0X"
// (32 bits, so "$FFFFFFFF" is -1). Nothing may follow the number.
// Throws "'<text>' is not a valid integer value".
int32_t ParseInteger(const std::string& text);

// Shortest general form from 15 significant digits (taken from 18 digits, which hides a widened
// double's binary tail): "4", "5.5", "0.0001", "1E-5", "1E15". A NaN is "n/a", an infinity "INF".
std::string FormatGeneral(long double value);

// Digit patterns such as "##.##", "###.##  " and "#,##0.###". After the "." every "#" or "0" is
// a decimal place: the value is taken to 18 significant digits, then rounded half away from zero
// at the last place; trailing zeros are dropped down to the count of "0" decimals. Before the "."
// the count of "0" is the minimum of integer digits; with none there is no leading zero (".5").
// A "," between integer places groups the integer digits by thousands. Literals before
// the first "#", "0" or "." lead the number, all others follow it.
// A value that is or rounds to zero never has a sign. With a "0" place it reads as the "0" places
// do ("0" for "#,##0.###", ".00" for "#.00"). Without one, zero gives the literals only and a value
// that rounds away reads ".00" from 0.001 on (two decimals) and like zero below.
// From 1e18 on the general form replaces the pattern. A NaN (no rate of return) is "n/a" between
// the literals.
std::string FormatPattern(const std::string& pattern, long double value);

// A digit pattern read once, for formatting many values: Format(value) gives what
// FormatPattern(pattern, value) does.
class NumberPattern {
public:
    explicit NumberPattern(const std::string& pattern);
    std::string Format(long double value) const;

private:
    bool HasZeroPlace() const { return minInteger_ > 0 || minDecimals_ > 0; }

    std::string before_;   // literals that lead the number
    std::string after_;    // all other literals, in order
    int minInteger_ = 0;   // "0" places before the point
    int minDecimals_ = 0;  // "0" places after it
    int maxDecimals_ = 0;  // "#" and "0" places after it
    bool grouped_ = false;
};

// Plain decimal digits, "-" before a negative number.
std::string IntegerText(int64_t value);

// Rounds to the nearest double, as a store into a 64-bit field does.
// Throws "Floating point overflow" beyond the double range. A NaN passes through.
double StoreDouble(long double value);

// Nearest whole number, an exact half to the even neighbour (2.5 -> 2, -3.5 -> -4).
// Throws "Invalid floating point operation" outside the int64 range.
int64_t RoundHalfEven(long double value);

}  // namespace ventaro
