// ComputeFinance (ProForma.h): the finance figures read from the pro forma's rows, rates of
// return nominal and real, NPVs at the nominal rate with the project's discounting, the equity
// payback as the Value page counts it (InvestorMetrics.h), the LCOE at the break-even price, the
// credits' cash, the debt's figures and the bridge. Every figure a double, NaN for n/a.
#include <algorithm>
#include <limits>

#include "Bridge.h"
#include "FinanceBreakEven.h"
#include "InvestorMetrics.h"
#include "Money.h"
#include "ProFormaRows.h"
#include "RateOfReturn.h"
#include "numtext.h"

namespace ventaro {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

NominalReal RatesOf(const DArray& flow, int32_t years, long double inflation)
{
    const long double nominal = FinanceRateOfReturn(flow, years);
    return {StoreDouble(nominal), StoreDouble(RealRate(nominal, inflation))};
}

// Sum of p (1+e)^(t-1) E_t d_t over the sum of E_t d'_t, in USD per kWh.
double LevelisedPrice(const FinanceMoney& money, long double price, const DArray& numeratorFactors,
                      const DArray& denominatorFactors)
{
    long double paid = 0;
    long double energy = 0;
    for (int32_t year = 1; year <= money.years; ++year) {
        paid += price * money.escalation[year] * money.energyKWh[year] * numeratorFactors[year];
        energy += money.energyKWh[year] * denominatorFactors[year];
    }
    if (energy == 0) return kNone;
    return StoreDouble(paid / energy);
}

// DiscountFactors of the last rate asked for on this thread: a batch or a sweep asks for the same
// nominal rate case after case, and the powers cost as much as the rest of the figures. The kept
// factors are the very values DiscountFactors gave.
const DArray& NominalFactors(long double rate, Discounting discounting, int32_t years)
{
    struct Kept {
        long double rate = 0;
        Discounting discounting = Discounting::EndOfYear;
        int32_t years = -1;
        DArray factors;
    };
    thread_local Kept kept;
    if (kept.years != years || kept.discounting != discounting || !(kept.rate == rate)) {
        kept.factors = DiscountFactors(rate, discounting, years);
        kept.rate = rate;
        kept.discounting = discounting;
        kept.years = years;
    }
    return kept.factors;
}

// Over the years with debt service: the lowest DSCR and its year, and the average. Without debt
// the amounts are 0 and the ratios NaN.
DebtFigures DebtFiguresOf(const std::vector<ProFormaYear>& rows, int32_t constructionYears, double share)
{
    DebtFigures debt;
    debt.minDSCR = kNone;
    debt.averageDSCR = kNone;
    long double interest = 0;
    for (const ProFormaYear& row : rows) {
        interest += row.constructionInterestMUSD;
        if (row.year == constructionYears) debt.atOperationMUSD = StoreDouble(row.balanceMUSD);
    }
    debt.constructionInterestMUSD = StoreDouble(interest);
    if (debt.atOperationMUSD == 0) return debt;
    debt.share = share;
    long double sum = 0;
    int count = 0;
    long double lowest = std::numeric_limits<long double>::infinity();
    for (const ProFormaYear& row : rows) {
        if (!(row.debtServiceMUSD > 0)) continue;
        sum += row.dscr;
        ++count;
        if (row.dscr < lowest) {
            lowest = row.dscr;
            debt.minDSCRYear = row.year;
        }
    }
    if (count == 0) return debt;
    debt.minDSCR = StoreDouble(lowest);
    debt.averageDSCR = StoreDouble(sum / count);
    return debt;
}

}  // namespace

FinanceResult ComputeFinance(const FinanceProject& project, const FinanceInputs& inputs)
{
    FinanceResult result;
    const FinanceMoney money = FinanceMoneyOf(project.parts, project.constructionYears, project.taxRate, inputs);
    const int32_t years = money.years;
    const long double share = BuildProFormaRows(money, inputs, project.priceUSDPerKWh, result.years);
    const DArray projectFlow = ProjectFlow(result.years);
    const DArray equityFlow = EquityFlow(result.years);

    FinanceFigures& f = result.figures;
    const long double nominalRate = NominalRate(project.discountRate, inputs.inflationRate);
    f.nominalDiscountRate = StoreDouble(nominalRate);
    f.discounting = project.discounting;
    const DArray& nominalFactors = NominalFactors(nominalRate, project.discounting, years);
    f.projectIRR = RatesOf(projectFlow, years, inputs.inflationRate);
    f.equityIRR = RatesOf(equityFlow, years, inputs.inflationRate);
    f.projectNPVMUSD = StoreDouble(PresentValue(projectFlow, nominalFactors, years));
    f.equityNPVMUSD = StoreDouble(PresentValue(equityFlow, nominalFactors, years));
    f.equityPaybackYears = PaybackYears(equityFlow, years, project.discounting, nullptr);

    const long double breakEven = FinanceBreakEvenPrice(money, inputs, nominalFactors, project.priceUSDPerKWh, result.years);
    f.breakEvenPriceUSDPerKWh = StoreDouble(breakEven);
    // (1 + r)^-t from the nominal factors: (1 + n)^-t (1 + i)^t, one power of (1 + i) less with
    // the first year undiscounted; exactly the real factors without inflation.
    DArray realFactors = nominalFactors;
    const long double shift = project.discounting == Discounting::EndOfYear ? 1 + inputs.inflationRate : 1;
    for (int32_t year = 1; year <= years; ++year) realFactors[year] *= money.inflation[year] * shift;
    f.lcoeUSDPerKWh.nominal = LevelisedPrice(money, breakEven, nominalFactors, nominalFactors);
    f.lcoeUSDPerKWh.real = LevelisedPrice(money, breakEven, nominalFactors, realFactors);

    long double credits = 0;
    for (const ProFormaYear& row : result.years) credits += row.creditsMUSD;
    f.creditsMUSD = StoreDouble(credits);
    f.debt = DebtFiguresOf(result.years, money.construction, StoreDouble(share));
    f.bridge = FinanceBridge(project, inputs, f.projectIRR.real, f.equityIRR.real);
    return result;
}

}  // namespace ventaro
