#pragma once
// Small projects typed straight into the finance view's parts, for the rules that need no model.
#include <vector>

#include "ProForma.h"

namespace ventaro::test {

// `construction` years spending `spend` (M USD, year 1 money) in all, then `commercial` years
// each selling `energyKWh` and paying `omMUSD`; make-up charged where `makeUp` says (commercial
// year, M USD).
inline FinanceProject SmallProject(int construction, long double spend, int commercial, long double energyKWh,
                                   long double omMUSD, std::vector<std::pair<int, long double>> makeUp = {})
{
    FinanceProject project;
    YearlyParts& parts = project.parts;
    parts.years = construction + commercial;
    const std::size_t length = static_cast<std::size_t>(parts.years) + 1;
    parts.investmentMUSD.assign(length, 0);
    parts.omCostMUSD.assign(length, 0);
    parts.makeUpMUSD.assign(length, 0);
    parts.energyKWh.assign(length, 0);
    for (int year = 1; year <= construction; ++year) parts.investmentMUSD[year] = spend / construction;
    for (int year = construction + 1; year <= parts.years; ++year) {
        parts.energyKWh[year] = energyKWh;
        parts.omCostMUSD[year] = omMUSD;
    }
    for (const auto& [year, cost] : makeUp) parts.makeUpMUSD[construction + year] = cost;
    project.constructionYears = construction;
    project.priceUSDPerKWh = 0.09L;
    project.taxRate = 0.34L;
    project.discountRate = 0.08;
    return project;
}

// Rounded to whole USD from M USD.
inline long long Usd(long double musd) { return std::llround(musd * 1000000); }

}  // namespace ventaro::test
