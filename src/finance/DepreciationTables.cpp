/*
 * Turns a depreciation kind into yearly fractions of the basis. Straight line is calculated from
 * the number of years, while the other schedules are read from fixed percentage tables, whose
 * lengths set the length of the result.
 */
#include "DepreciationTables.h"

#include <iterator>

namespace ventaro {
namespace {

// IRS Publication 946, Table A-1 (GDS, half-year convention), percent of the basis by recovery
// year, as published.
constexpr long double kMacrs5[] = {20.00L, 32.00L, 19.20L, 11.52L, 11.52L, 5.76L};
constexpr long double kMacrs7[] = {14.29L, 24.49L, 17.49L, 12.49L, 8.93L, 8.92L, 8.93L, 4.46L};
constexpr long double kMacrs15[] = {5.00L, 9.50L, 8.55L, 7.70L, 6.93L, 6.23L, 5.90L, 5.90L,
                                    5.91L, 5.90L, 5.91L, 5.90L, 5.91L, 5.90L, 5.91L, 2.95L};
constexpr long double kMacrs20[] = {3.750L, 7.219L, 6.677L, 6.177L, 5.713L, 5.285L, 4.888L,
                                    4.522L, 4.462L, 4.461L, 4.462L, 4.461L, 4.462L, 4.461L,
                                    4.462L, 4.461L, 4.462L, 4.461L, 4.462L, 4.461L, 2.231L};

// N is deduced from the table, so each result has exactly as many years as its table has entries.
template <std::size_t N>
std::vector<long double> FromPercent(const long double (&percent)[N])
{
    std::vector<long double> shares;
    shares.reserve(N);
    for (const long double p : percent) shares.push_back(p / 100);
    return shares;
}

}  // namespace

std::vector<long double> DepreciationShares(DepreciationKind kind, int years)
{
    switch (kind) {
        case DepreciationKind::None:
            return {};
        case DepreciationKind::StraightLine: {
            // Needs years of at least 1, which ReadFinanceInputs ensures for this kind. The extra
            // element holds the second half year: 5 years give 0.1, four times 0.2, then 0.1, and
            // 1 year gives 0.5 and 0.5.
            std::vector<long double> shares(static_cast<std::size_t>(years) + 1, 1.0L / years);
            shares.front() = shares.back() = 1.0L / (2 * years);
            return shares;
        }
        case DepreciationKind::Macrs5:
            return FromPercent(kMacrs5);
        case DepreciationKind::Macrs7:
            return FromPercent(kMacrs7);
        case DepreciationKind::Macrs15:
            return FromPercent(kMacrs15);
        case DepreciationKind::Macrs20:
            return FromPercent(kMacrs20);
    }
    // Reached only by a value outside the enumerators, which is treated like no schedule.
    return {};
}

}  // namespace ventaro
