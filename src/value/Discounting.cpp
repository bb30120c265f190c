#include "Discounting.h"

#include "CalcError.h"
#include "FloatChecks.h"

namespace ventaro {

const char* DiscountingKey(Discounting discounting)
{
    return discounting == Discounting::EndOfYear ? "end-of-year" : "first-year-undiscounted";
}

std::optional<Discounting> DiscountingFromKey(const std::string& key)
{
    if (key == "end-of-year") return Discounting::EndOfYear;
    if (key == "first-year-undiscounted") return Discounting::FirstYearUndiscounted;
    return std::nullopt;
}

const char* DiscountingWords(Discounting discounting)
{
    return discounting == Discounting::EndOfYear ? "end-of-year" : "first year undiscounted";
}

DArray DiscountFactors(long double rate, Discounting discounting, int32_t years)
{
    // Each factor from its own power, as the rate of return discounts, so no error accumulates
    // over a long period.
    const long double logGrowth = CheckedLog(1.0L + rate);
    const int32_t shift = discounting == Discounting::EndOfYear ? 0 : 1;
    DArray factors = NewYearArray<long double>(int64_t{years} + 1);
    for (int32_t year = 1; year <= years; ++year)
        factors[year] = CheckedExp(-static_cast<long double>(year - shift) * logGrowth);
    return factors;
}

}  // namespace ventaro
