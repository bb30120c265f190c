/*
 * Replaces make-up cost and energy in a copy of the project's yearly parts, leaving the
 * construction years as they were.
 */
#include "SteamFieldParts.h"

namespace ventaro {

YearlyParts WithSteamFieldSchedule(const YearlyParts& project, const SteamFieldSchedule& schedule,
                                   int32_t constructionYears)
{
    constexpr long double kKWhPerMWh = 1000;
    YearlyParts parts = project;
    // Cleared first, so a commercial year the schedule does not reach keeps no uniform-campaign
    // figures.
    for (int32_t year = constructionYears + 1; year <= parts.years; ++year) {
        parts.makeUpMUSD[year] = 0;
        parts.energyKWh[year] = 0;
    }
    for (const SteamFieldYear& year : schedule.years) {
        // With 2 construction years, schedule year 1 lands in year 3.
        const int32_t at = constructionYears + year.year;
        if (at > parts.years) break;
        parts.makeUpMUSD[at] = year.makeUpCostMUSD;
        parts.energyKWh[at] = year.energyMWh * kKWhPerMWh;
    }
    return parts;
}

}  // namespace ventaro
