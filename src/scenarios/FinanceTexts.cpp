/*
 * Writes finance figures as short texts, with NaN or a year below 1 standing for a figure that
 * does not exist. The combined texts are built from the single-figure ones, so a rate reads the
 * same in a row of its own and inside the bridge line.
 */
#include "FinanceTexts.h"

#include <cmath>

#include "MetricTexts.h"
#include "numtext.h"

namespace ventaro {

std::string PercentText(double rate)
{
    return std::isnan(rate) ? "n/a" : FormatPattern("0.00", static_cast<long double>(rate) * 100) + " %";
}

std::string DscrText(double dscr) { return FormatPattern("0.00", dscr); }

std::string MinimumDscrText(const DebtFigures& debt)
{
    // Tested here because DscrText formats its argument without looking for NaN.
    if (std::isnan(debt.minDSCR) || debt.minDSCRYear <= 0) return "n/a";
    return DscrText(debt.minDSCR) + " (year " + std::to_string(debt.minDSCRYear) + ")";
}

std::string NominalBasisText(const FinanceFigures& figures)
{
    return FormatGeneral(static_cast<long double>(figures.nominalDiscountRate) * 100) + " % nominal, " +
           DiscountingWords(figures.discounting);
}

std::string BridgeText(const FinanceFigures& figures)
{
    std::string text;
    // The separator goes before each step but the first, so an empty bridge gives an empty text.
    for (const BridgeStep& step : figures.bridge)
        text += (text.empty() ? "" : ", ") + step.step + " " + PercentText(step.realIRR);
    return text;
}

}  // namespace ventaro
