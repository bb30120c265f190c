/*
 * Turns slider positions into yearly fractions: the weights of at least six years are read and
 * summed, and each year of the duration is divided by that sum.
 */
#include "ConstructionShares.h"

#include <algorithm>

#include "FloatChecks.h"

namespace ventaro {
namespace {

constexpr int32_t kSliderValueTop = 17;
constexpr int32_t kAlwaysCounted = 6;  // construction takes at least six years

}  // namespace

DArray ConstructionShares(const std::vector<int32_t>& positions, int32_t duration)
{
    const int32_t readYears = std::max(duration, kAlwaysCounted);
    IArray values = NewYearArray<int32_t>(int64_t{readYears} + 1);
    for (int32_t year = 1; year <= readYears; ++year)
        values[year] = kSliderValueTop - positions.at(static_cast<std::size_t>(year - 1));
    int32_t sum = 0;
    // With a duration of 4 and six sliders at 16, each weight is 1 and the sum 6, so the four
    // shares are 1/6 each and add up to less than 1.
    for (int32_t year = 1; year <= kAlwaysCounted; ++year) sum += values[year];
    for (int32_t year = kAlwaysCounted + 1; year <= duration; ++year) sum += values[year];

    DArray shares = NewYearArray<long double>(int64_t{duration} + 1);
    for (int32_t year = 1; year <= duration; ++year)
        shares[year] = CheckedDivide(static_cast<long double>(values[year]), sum);
    return shares;
}

}  // namespace ventaro
