#pragma once
// The investor's figures as a reader sees them, shared by the window, the command line and the
// exports: the discounting named beside every discounted figure, fixed decimals, "n/a" for a
// figure there is none of, "." decimals whatever the locale.
#include <string>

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

// One line per figure, "label: project, exploration" where both flows have it, each ended by "\n".
std::string ValueLines(const ValueMetrics& metrics);

// The project flow's figures on the steam field's yearly schedule, one line each; empty when the
// metrics have none.
std::string ScheduleValueLines(const ValueMetrics& metrics);

}  // namespace ventaro
