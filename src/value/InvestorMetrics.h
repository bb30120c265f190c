#pragma once
// The investor's figures of a finished calculation, for the project flow and the flow left after
// exploration funding. Year t = 1 is the first construction year; CF_t the after-tax cash flow;
// d_t the discount factor of Discounting.h. Money in M USD, prices in USD per kWh, years as
// fractions of a year. Every figure is a double; NaN means n/a.
//   NPV = sum CF_t d_t.
//   Payback: the first year t from which the cumulative flow C_t stays at or above zero to the
//     end, interpolated in that year: (t - 1) + (-C_{t-1}) / CF_t counted from the start of
//     construction; one year less (never below 0) with the first year undiscounted. n/a when
//     C_N < 0. The discounted payback is the same on CF_t d_t.
//   Profitability index = PV of the commercial years / -PV of the construction years; n/a when
//     the construction years' PV is not an outlay.
//   LCOE (pre-tax, real) = sum (I_t + M_t + K_t) d_t / sum E_t d_t, in USD/kWh; n/a without energy.
//   Break-even price: the electricity price at which the project's NPV is zero, other inputs
//     fixed (BreakEvenPrice.h).
// A discount rate the discounting cannot take throws CalcError (Discounting.h).
#include <cstdint>
#include <optional>
#include <string>

#include "Discounting.h"
#include "MatInv.h"
#include "YearlyParts.h"
#include "model.h"

namespace ventaro {

struct FlowValue {
    double npvMUSD = 0;
    double paybackYears = 0;
    double discountedPaybackYears = 0;
    double profitabilityIndex = 0;
};

// The figures of the project flow rebuilt on another make-up schedule (ScheduleValue.h).
struct ScheduleValue {
    double lcoeUSDPerKWh = 0;
    double breakEvenPriceUSDPerKWh = 0;
    FlowValue project;
};

struct ValueMetrics {
    double discountRate = 0;  // as stored from its text
    Discounting discounting = Discounting::EndOfYear;
    double lcoeUSDPerKWh = 0;
    double breakEvenPriceUSDPerKWh = 0;
    FlowValue project;
    FlowValue exploration;
    std::optional<ScheduleValue> schedule;  // only where asked for
};

// The discount rate's text, read as every real input is; throws the same messages.
double ReadDiscountRate(const std::string& text);

// Sum of flow[t] * factors[t] over years 1..years.
long double PresentValue(const DArray& flow, const DArray& factors, int32_t years);
// `factors` null for the undiscounted payback.
double PaybackYears(const DArray& flow, int32_t years, Discounting discounting, const DArray* factors);
double ProfitabilityIndex(const DArray& flow, const DArray& factors, int32_t constructionYears,
                          int32_t years);
double LevelisedCost(const YearlyParts& parts, const DArray& factors);

// NPV, both paybacks and the profitability index of one flow.
FlowValue FlowFigures(const DArray& flow, int32_t constructionYears, int32_t years, const DArray& factors,
                      Discounting discounting);

// Every figure of a state and its exploration result after both calculations ran to their end.
ValueMetrics ComputeValueMetrics(const ProjectState& state, const ExplorationResult& exploration,
                                 double discountRate, Discounting discounting);
// The same on the factors DiscountFactors(discountRate, discounting, state.TotalYears) gave, for a
// caller that needs them too: over a long period they cost as much as the figures.
ValueMetrics ComputeValueMetrics(const ProjectState& state, const ExplorationResult& exploration,
                                 double discountRate, Discounting discounting, const DArray& factors);

}  // namespace ventaro
