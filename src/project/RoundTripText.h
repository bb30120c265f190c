#pragma once
// The shortest decimal text that reads back to the same double ("0.95", "80", "1e+21"): how a
// number leaves the program in a file or an export, so nothing is lost or invented. No Qt.
#include <charconv>
#include <string>

namespace ventaro {

// Room for the longest such text, "-2.2250738585072014e-308".
using RoundTripDigits = char[32];

// Writes the text into `digits` and returns its end, allocating nothing.
inline char* WriteRoundTrip(double value, RoundTripDigits& digits)
{
    return std::to_chars(digits, digits + sizeof digits, value).ptr;
}

inline std::string RoundTripText(double value)
{
    RoundTripDigits digits;
    return std::string(digits, WriteRoundTrip(value, digits));
}

}  // namespace ventaro
