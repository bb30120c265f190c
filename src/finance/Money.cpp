/*
 * Converts rates between real and nominal and builds yearly growth factors.
 */
#include "Money.h"

#include "FloatChecks.h"

namespace ventaro {

long double NominalRate(long double realRate, long double inflationRate)
{
    return (1 + realRate) * (1 + inflationRate) - 1;
}

long double RealRate(long double nominalRate, long double inflationRate)
{
    return (1 + nominalRate) / (1 + inflationRate) - 1;
}

DArray GrowthIndex(long double rate, int32_t years)
{
    DArray index = NewYearArray<long double>(int64_t{years} + 1);
    long double factor = 1;
    for (int32_t year = 1; year <= years; ++year) {
        // Stored before multiplying, so year 1 gets exactly 1; at 3 % year 3 gets 1.0609.
        index[year] = CheckRange(factor);
        factor *= 1 + rate;
    }
    return index;
}

}  // namespace ventaro
