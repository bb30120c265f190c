#pragma once
// The investor's figures as a reader sees them, shared by the window, the command line and the
// exports: the discounting named beside every discounted figure, fixed decimals, "n/a" for a
// figure there is none of, "." decimals whatever the locale.
#include <string>
#include <vector>

#include "Discounting.h"
#include "InvestorMetrics.h"

namespace ventaro {

// "8 %, end-of-year": the rate in percent (general form) and the timing.
std::string DiscountBasisText(double rate, Discounting discounting);
inline std::string DiscountBasisText(const ValueMetrics& metrics)
{
    return DiscountBasisText(metrics.discountRate, metrics.discounting);
}

std::string MoneyText(double musd);        // "123.45"
std::string PriceText(double usdPerKWh);   // "0.0612"
std::string YearsText(double years);       // "9.85"
std::string IndexText(double index);       // "1.234"
std::string RateText(double rate);         // "8.16 %" for 0.08158; "n/a" for none

// One line per figure, "label: project, exploration" where both flows have it, each ended by "\n".
std::string ValueLines(const ValueMetrics& metrics);

// The figures as the rows of a table with a column per flow, without new exploration and with one,
// and a third for the project flow on the steam field's schedule where `metrics` has it. Each
// label names the rate, the discounting and the unit ("NPV at 8 %, end-of-year (M USD)"); a figure
// a flow has none of by its nature (the exploration's levelised cost) reads kNotApplicable.
struct FigureRow {
    std::string label;
    std::vector<std::string> texts;
};
inline constexpr const char* kNotApplicable = "\u2014";
// Why the exploration's cells of those two rows read kNotApplicable.
inline constexpr const char* kLevelisedCostOfThePlant =
    "The levelised cost is the plant's pre-tax cost of its energy: the same with an exploration, which is "
    "funded from the profit.";
inline constexpr const char* kBreakEvenOfThePlant =
    "Worked out for the flow without new exploration only: the exploration's budget is a share of each "
    "year's profit, so it moves with the price itself.";
std::vector<FigureRow> FigureRows(const ValueMetrics& metrics);
// The rows' labels alone, `basis` ("8 %, end-of-year") and `timing` ("end-of-year") left out where
// empty, while there are no figures.
std::vector<std::string> FigureLabels(const std::string& basis, const std::string& timing);
// The project flow's figures on the steam field's yearly schedule, one line each; empty when the
// metrics have none.
std::string ScheduleValueLines(const ValueMetrics& metrics);

}  // namespace ventaro
