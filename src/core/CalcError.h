#pragma once
// A failure of a calculation step. what() is the message the user reads, exactly as shown
// (the error report adds the closing full stop).
#include <stdexcept>

namespace ventaro {

class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace msg {
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kRangeCheck = "Range check error";
inline constexpr const char* kOutOfMemory = "Out of memory";
}  // namespace msg

}  // namespace ventaro
