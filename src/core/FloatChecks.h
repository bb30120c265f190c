#pragma once
// Checked extended-precision operations. Each raises the user's message where the fault arises,
// so no inf or NaN ever leaves a calculation step unnoticed. Underflow and inexact results pass.
#include <cmath>

#include "CalcError.h"

namespace ventaro {

// A result that left the 80-bit range.
inline long double CheckRange(long double result)
{
    if (std::isinf(result)) throw CalcError(msg::kOverflow);
    if (std::isnan(result)) throw CalcError(msg::kInvalidOperation);
    return result;
}

inline long double CheckedDivide(long double numerator, long double denominator)
{
    if (denominator == 0.0L)
        throw CalcError(numerator == 0.0L ? msg::kInvalidOperation : msg::kDivisionByZero);
    return CheckRange(numerator / denominator);
}

inline long double CheckedLog(long double x)
{
    if (x == 0.0L) throw CalcError(msg::kDivisionByZero);
    if (!(x > 0.0L)) throw CalcError(msg::kInvalidOperation);
    return CheckRange(std::log(x));
}

inline long double CheckedExp(long double x) { return CheckRange(std::exp(x)); }

}  // namespace ventaro
