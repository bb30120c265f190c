#include "MetricTexts.h"

#include "numtext.h"

namespace ventaro {
namespace {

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

std::string ValueLines(const ValueMetrics& metrics)
{
    const std::string basis = DiscountBasisText(metrics);
    const FlowValue& p = metrics.project;
    const FlowValue& e = metrics.exploration;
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

std::string ScheduleValueLines(const ValueMetrics& metrics)
{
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
