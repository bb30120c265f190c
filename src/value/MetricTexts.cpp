/*
 * Turns computed figures into display text in layers. Small formatters fix the decimals of one
 * number, FigureLabels and FigureRows build table rows from them, and ValueLines and
 * ScheduleValueLines build newline-ended report lines. Nothing is calculated beyond turning
 * fractions into percent, and no state is kept between calls. The table and the report lines word
 * their labels separately, so a renamed or added figure needs changing in both.
 */
#include "MetricTexts.h"

#include <cmath>

#include "numtext.h"

namespace ventaro {
namespace {

// Both values are plain strings, so swapping them still compiles and would credit each flow with
// the other's figure. Callers pass the c_str() of a temporary label, which lives until the full
// expression ends; it is copied here before that.
std::string BothFlows(const char* label, const std::string& project, const std::string& exploration)
{
    return std::string(label) + ": " + project + " without new exploration, " + exploration +
           " with one exploration\n";
}

}  // namespace

std::string DiscountBasisText(double rate, Discounting discounting)
{
    return FormatGeneral(static_cast<long double>(rate) * 100) + " %, " + DiscountingWords(discounting);
}

std::string MoneyText(double musd) { return FormatPattern("0.00", musd); }
std::string PriceText(double usdPerKWh) { return FormatPattern("0.0000", usdPerKWh); }
std::string YearsText(double years) { return FormatPattern("0.00", years); }
std::string IndexText(double index) { return FormatPattern("0.000", index); }
std::string RateText(double rate)
{
    // Tested before formatting, since the " %" appended below would otherwise follow whatever a
    // NaN or infinity prints as.
    if (!std::isfinite(rate)) return "n/a";
    return FormatPattern("0.00", static_cast<long double>(rate) * 100) + " %";
}

std::string ValueLines(const ValueMetrics& metrics)
{
    const std::string basis = DiscountBasisText(metrics);
    const FlowValue& p = metrics.project;
    const FlowValue& e = metrics.exploration;
    // The plain payback's label carries the timing without the rate: no rate enters it, yet its
    // count can shift by up to a year between the two discountings.
    return BothFlows(("Net present value at " + basis + " (M USD)").c_str(), MoneyText(p.npvMUSD),
                     MoneyText(e.npvMUSD)) +
           BothFlows((std::string("Payback, ") + DiscountingWords(metrics.discounting) + " (years)").c_str(), YearsText(p.paybackYears), YearsText(e.paybackYears)) +
           BothFlows(("Discounted payback at " + basis + " (years)").c_str(), YearsText(p.discountedPaybackYears),
                     YearsText(e.discountedPaybackYears)) +
           BothFlows(("Profitability index at " + basis).c_str(), IndexText(p.profitabilityIndex),
                     IndexText(e.profitabilityIndex)) +
           "Levelised cost of electricity at " + basis + ", pre-tax (USD/kWh): " + PriceText(metrics.lcoeUSDPerKWh) +
           "\nBreak-even electricity price at " + basis + " (USD/kWh): " +
           PriceText(metrics.breakEvenPriceUSDPerKWh) + "\n";
}

// The order matters: FigureRows picks these labels by index, 0 to 5. Each optional part brings its
// own leading " at " or ", ", so with both empty the first two read "NPV (M USD)" and "Payback
// (years)".
std::vector<std::string> FigureLabels(const std::string& basis, const std::string& timing)
{
    const std::string at = basis.empty() ? std::string() : " at " + basis;
    const std::string by = timing.empty() ? std::string() : ", " + timing;
    return {"NPV" + at + " (M USD)",
            "Payback" + by + " (years)",
            "Discounted payback" + at + " (years)",
            "Profitability index" + at,
            "Levelised cost" + at + ", pre-tax (USD/kWh)",
            "Break-even price" + at + " (USD/kWh)"};
}

std::vector<FigureRow> FigureRows(const ValueMetrics& metrics)
{
    const std::vector<std::string> labels = FigureLabels(DiscountBasisText(metrics), DiscountingWords(metrics.discounting));
    const FlowValue* flows[] = {&metrics.project, &metrics.exploration,
                                metrics.schedule ? &metrics.schedule->project : nullptr};
    // Formatter and member pointer are parameters, so one body serves four figures. A null flow
    // adds no cell: two texts without a schedule, three with one.
    const auto row = [&flows](const std::string& label, std::string (*text)(double), double FlowValue::*figure) {
        FigureRow shown{label, {}};
        for (const FlowValue* flow : flows)
            if (flow) shown.texts.push_back(text(flow->*figure));
        return shown;
    };
    // The plant's own figures: an exploration funded from the profit has none of its own.
    const auto plant = [&metrics](const std::string& label, double project, double ScheduleValue::*schedule) {
        // The placeholder keeps the exploration's column filled, so the schedule's price stays
        // third as in the other rows.
        FigureRow shown{label, {PriceText(project), kNotApplicable}};
        if (metrics.schedule) shown.texts.push_back(PriceText((*metrics.schedule).*schedule));
        return shown;
    };
    return {row(labels[0], MoneyText, &FlowValue::npvMUSD),
            row(labels[1], YearsText, &FlowValue::paybackYears),
            row(labels[2], YearsText, &FlowValue::discountedPaybackYears),
            row(labels[3], IndexText, &FlowValue::profitabilityIndex),
            plant(labels[4], metrics.lcoeUSDPerKWh, &ScheduleValue::lcoeUSDPerKWh),
            plant(labels[5], metrics.breakEvenPriceUSDPerKWh, &ScheduleValue::breakEvenPriceUSDPerKWh)};
}

std::string ScheduleValueLines(const ValueMetrics& metrics)
{
    // Has to precede the dereference below, as reading an empty optional is undefined.
    if (!metrics.schedule) return {};
    const std::string basis = DiscountBasisText(metrics);
    const ScheduleValue& s = *metrics.schedule;
    const std::string on = ", on the steam-field schedule";
    return "Net present value at " + basis + on + " (M USD): " + MoneyText(s.project.npvMUSD) +
           "\nPayback, " + DiscountingWords(metrics.discounting) + on + " (years): " +
           YearsText(s.project.paybackYears) + "\nDiscounted payback at " + basis + on + " (years): " +
           YearsText(s.project.discountedPaybackYears) + "\nProfitability index at " + basis + on + ": " +
           IndexText(s.project.profitabilityIndex) + "\nLevelised cost of electricity at " + basis + on +
           ", pre-tax (USD/kWh): " + PriceText(s.lcoeUSDPerKWh) + "\nBreak-even electricity price at " + basis +
           on + " (USD/kWh): " + PriceText(s.breakEvenPriceUSDPerKWh) + "\n";
}

}  // namespace ventaro
