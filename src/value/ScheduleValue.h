#pragma once
// The project flow rebuilt from yearly parts other than the model's own (a make-up schedule with
// its own yearly cost and energy), and its investor's figures. Before tax, year t earns
// E_t p / 1e6 - (I_t + M_t + K_t) M USD at the project's electricity price p (USD/kWh, E_t in
// kWh); a year above zero is taxed by itself, as the model taxes it. Construction years are the
// parts' investment alone. The figures follow InvestorMetrics.h: NPV, both paybacks and the
// profitability index of the rebuilt flow, the LCOE and break-even price of the parts.
#include "InvestorMetrics.h"

namespace ventaro {

// Element t (1..parts.years) holds CF_t after tax; element 0 is unused.
DArray ScheduleCashFlow(const YearlyParts& parts, long double price, long double taxRate);

// On the price, tax rate and construction years of `state`.
ScheduleValue ComputeScheduleValue(const YearlyParts& parts, const ProjectState& state, const DArray& factors,
                                   Discounting discounting);

}  // namespace ventaro
