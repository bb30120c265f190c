#pragma once
// What each year of the project spends and sells, as the model forms it, for the figures that
// need more than the cash flow: the levelised cost and the break-even price. Money in M USD,
// energy in kWh, years from 1 (the first construction year).
#include <cstdint>

#include "MatInv.h"
#include "model.h"

namespace ventaro {

inline constexpr long double kUsdPerMillion = 1000000;

struct YearlyParts {
    int32_t years = 0;  // construction and commercial years
    DArray investmentMUSD;  // I_t: the construction year's share of the investment, spent (>= 0)
    DArray omCostMUSD;      // M_t: operation and maintenance, commercial years
    DArray makeUpMUSD;      // K_t: make-up campaigns charged in the year
    DArray energyKWh;       // E_t: sold in commercial years, 0 in construction years

    // What year t spends before its sales: I_t + M_t + K_t.
    long double CostMUSD(int32_t year) const { return investmentMUSD[year] + omCostMUSD[year] + makeUpMUSD[year]; }
};

// From a state whose project calculation ran to its end (capacity in kW).
YearlyParts ProjectYearlyParts(const ProjectState& state);

}  // namespace ventaro
