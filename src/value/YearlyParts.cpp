/*
 * Splits a finished project into yearly investment, running cost, make-up cost and energy sold, in
 * arrays indexed by project year. Years that a loop does not fill rely on NewYearArray starting
 * them at zero.
 */
#include "YearlyParts.h"

#include <algorithm>

namespace ventaro {

YearlyParts ProjectYearlyParts(const ProjectState& state)
{
    YearlyParts parts;
    parts.years = state.TotalYears;
    const int64_t length = int64_t{state.TotalYears} + 1;
    parts.investmentMUSD = NewYearArray<long double>(length);
    parts.omCostMUSD = NewYearArray<long double>(length);
    parts.makeUpMUSD = NewYearArray<long double>(length);
    parts.energyKWh = NewYearArray<long double>(length);

    const int32_t duration = std::min(state.Duration, state.TotalYears);
    // The state holds investment as a negative flow; the parts hold it as a positive cost.
    for (int32_t year = 1; year <= duration; ++year) parts.investmentMUSD[year] = -state.InvestByYear.at(year);
    const long double energy = AnnualEnergyKWh(state);
    for (int32_t year = duration + 1; year <= state.TotalYears; ++year) {
        parts.omCostMUSD[year] = state.AnnualOMCost;
        parts.energyKWh[year] = energy;
    }
    // Campaigns count in commercial years, so after 3 construction years commercial year 5 is
    // project year 8. Adding keeps several campaigns charged in one year.
    ForEachChargedCampaign(state, [&](int32_t commercialYear) {
        parts.makeUpMUSD[duration + commercialYear] += state.MakeUpCost;
    });
    return parts;
}

}  // namespace ventaro
