#include "numtext.h"

#include <cmath>

#include "CalcError.h"

namespace ventaro {

std::string IntegerText(int64_t value) { return std::to_string(value); }

double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw CalcError(msg::kOverflow);
    return stored;
}

int64_t RoundHalfEven(long double value)
{
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    const long double rounded = std::nearbyint(value);
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    if (!(rounded >= -kLimit && rounded < kLimit)) throw CalcError(msg::kInvalidOperation);
    return static_cast<int64_t>(rounded);
}

}  // namespace ventaro
