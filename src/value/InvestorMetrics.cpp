/*
 * Turns yearly flows and discount factors into the investor's figures. ComputeValueMetrics puts
 * the project flow and the exploration flow through FlowFigures on one set of factors, then forms
 * the yearly parts for the levelised cost and the break-even price. Sums run in long double and
 * are narrowed by StoreDouble once a figure is complete; a figure that does not exist is NaN. The
 * state and the exploration result must be finished beforehand, since they are only read here.
 */
#include "InvestorMetrics.h"

#include <algorithm>
#include <limits>

#include "BreakEvenPrice.h"
#include "numtext.h"

namespace ventaro {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double ReadDiscountRate(const std::string& text) { return StoreDouble(ParseReal(text)); }

long double PresentValue(const DArray& flow, const DArray& factors, int32_t years)
{
    long double sum = 0;
    for (int32_t year = 1; year <= years; ++year) sum += flow.at(year) * factors.at(year);
    return sum;
}

// Remembers the last year that closes below zero, so an early recovery that is lost again does not
// count. Flows of -100, 60, 80 accumulate to -100, -40, 40: the last year below is 2, and the
// payback is 2 + 40 / 80 = 2.5 years, or 1.5 with the first year undiscounted.
double PaybackYears(const DArray& flow, int32_t years, Discounting discounting, const DArray* factors)
{
    const auto term = [&](int32_t year) { return factors ? flow.at(year) * factors->at(year) : flow.at(year); };
    long double cumulative = 0;
    int32_t lastBelow = 0;  // the last year whose cumulative flow is below zero; 0: none
    long double belowValue = 0;
    for (int32_t year = 1; year <= years; ++year) {
        cumulative += term(year);
        if (cumulative < 0) {
            lastBelow = year;
            belowValue = cumulative;
        }
    }
    // An end below zero leaves here, so lastBelow is less than years further down and
    // term(lastBelow + 1) stays inside the flow. An end at exactly zero counts as paid back.
    if (years < 1 || cumulative < 0) return kNone;
    // The year after the last one below zero brings the cumulative flow up to zero or above, so
    // its own flow is positive.
    long double payback = lastBelow == 0 ? 0.0L : lastBelow + -belowValue / term(lastBelow + 1);
    // The floor matters for a flow that is never below zero: its payback of 0 would become -1.
    if (discounting == Discounting::FirstYearUndiscounted) payback = std::max(payback - 1, 0.0L);
    return StoreDouble(payback);
}

double ProfitabilityIndex(const DArray& flow, const DArray& factors, int32_t constructionYears, int32_t years)
{
    // Capped so that a construction period longer than the project does not read past its last
    // year.
    const int32_t construction = std::min(constructionYears, years);
    long double outlay = 0;
    for (int32_t year = 1; year <= construction; ++year) outlay -= flow.at(year) * factors.at(year);
    long double income = 0;
    for (int32_t year = construction + 1; year <= years; ++year) income += flow.at(year) * factors.at(year);
    // Written as a negation so that a NaN outlay gives n/a too, along with a zero or negative one.
    if (!(outlay > 0)) return kNone;
    return StoreDouble(income / outlay);
}

double LevelisedCost(const YearlyParts& parts, const DArray& factors)
{
    long double cost = 0;
    long double energy = 0;
    for (int32_t year = 1; year <= parts.years; ++year) {
        const long double factor = factors.at(year);
        cost += parts.CostMUSD(year) * factor;
        energy += parts.energyKWh[year] * factor;
    }
    if (energy == 0) return kNone;
    // The quotient is in M USD per kWh: a cost of 50 over 1e9 kWh is 5e-8, which the factor turns
    // into 0.05 USD/kWh.
    return StoreDouble(cost / energy * kUsdPerMillion);
}

FlowValue FlowFigures(const DArray& flow, int32_t constructionYears, int32_t years, const DArray& factors,
                      Discounting discounting)
{
    FlowValue value;
    value.npvMUSD = StoreDouble(PresentValue(flow, factors, years));
    value.paybackYears = PaybackYears(flow, years, discounting, nullptr);
    value.discountedPaybackYears = PaybackYears(flow, years, discounting, &factors);
    value.profitabilityIndex = ProfitabilityIndex(flow, factors, constructionYears, years);
    return value;
}

ValueMetrics ComputeValueMetrics(const ProjectState& state, const ExplorationResult& exploration,
                                 double discountRate, Discounting discounting)
{
    return ComputeValueMetrics(state, exploration, discountRate, discounting,
                               DiscountFactors(discountRate, discounting, state.TotalYears));
}

ValueMetrics ComputeValueMetrics(const ProjectState& state, const ExplorationResult& exploration,
                                 double discountRate, Discounting discounting, const DArray& factors)
{
    ValueMetrics metrics;
    metrics.discountRate = discountRate;
    metrics.discounting = discounting;
    metrics.project = FlowFigures(state.CashFlow, state.Duration, state.TotalYears, factors, discounting);
    metrics.exploration = FlowFigures(exploration.ExpFlow, state.Duration, state.TotalYears, factors, discounting);
    const YearlyParts parts = ProjectYearlyParts(state);
    metrics.lcoeUSDPerKWh = LevelisedCost(parts, factors);
    metrics.breakEvenPriceUSDPerKWh = BreakEvenPrice(parts, factors, state.TaxRate);
    return metrics;
}

}  // namespace ventaro
