#pragma once
// The decimal digits of a binary number, as the number texts read them: the first 18 significant
// digits of a positive finite 80-bit value, rounded to nearest with exact ties to even, exactly as
// a correctly rounded decimal conversion gives them. Nothing here throws but std::bad_alloc.
#include <string>

namespace ventaro {

// A positive finite magnitude as 0.d1d2... times 10 to the power `exponent`.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal EighteenDigits(long double magnitude);

}  // namespace ventaro
