#include "ProFormaRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DepreciationTables.h"
#include "Debt.h"
#include "Money.h"
#include "Tax.h"

namespace ventaro {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();

// basis deducted from year `from` on by the shares, a bonus share first; years past the last are
// not deducted.
void Depreciate(DArray& deduction, long double basis, int32_t from, const FinanceMoney& money,
                long double bonus)
{
    const std::vector<long double>& shares = money.depreciationShares;
    for (std::size_t k = 0; k < shares.size(); ++k) {
        const int64_t year = from + static_cast<int64_t>(k);
        if (year > money.years) break;
        deduction[static_cast<std::size_t>(year)] += basis * (1 - bonus) * shares[k] + (k == 0 ? basis * bonus : 0);
    }
}

long double Credit(const FinanceMoney& money, const FinanceInputs& in, int32_t year, long double itc)
{
    const int32_t commercialYear = year - money.construction;
    long double credit = 0;
    if (in.credit == CreditKind::Itc && commercialYear == 1) credit = itc;
    if (in.credit == CreditKind::Ptc && commercialYear >= 1 && commercialYear <= in.ptcYears)
        credit = in.ptcUSDPerKWh * money.energyKWh[year] / kUsdPerMillion * (in.ptcIndexed ? money.inflation[year] : 1);
    return credit * in.creditPrice;
}

}  // namespace

FinanceMoney FinanceMoneyOf(const YearlyParts& parts, int32_t constructionYears, long double taxRate,
                            const FinanceInputs& inputs)
{
    FinanceMoney money;
    money.years = parts.years;
    money.construction = std::clamp(constructionYears, 0, parts.years);
    money.taxRate = taxRate;
    money.inflation = GrowthIndex(inputs.inflationRate, parts.years);
    money.escalation = GrowthIndex(inputs.priceEscalation, parts.years);
    const int64_t length = int64_t{parts.years} + 1;
    money.spend = NewYearArray<long double>(length);
    money.om = NewYearArray<long double>(length);
    money.makeUp = NewYearArray<long double>(length);
    money.energyKWh = NewYearArray<long double>(length);
    for (int32_t year = 1; year <= parts.years; ++year) {
        const long double index = money.inflation[year];
        money.spend[year] = parts.investmentMUSD[year] * index;
        money.om[year] = parts.omCostMUSD[year] * index;
        money.makeUp[year] = parts.makeUpMUSD[year] * index;
        money.energyKWh[year] = parts.energyKWh[year];
    }
    money.depreciationShares = DepreciationShares(inputs.depreciation, inputs.depreciationYears);
    return money;
}

long double BuildProFormaRows(const FinanceMoney& money, const FinanceInputs& in, long double price,
                       std::vector<ProFormaYear>& rows)
{
    const int32_t years = money.years;
    const int32_t construction = money.construction;
    rows.assign(static_cast<std::size_t>(years), ProFormaYear{});
    DArray cfads = NewYearArray<long double>(int64_t{years} + 1);
    long double spent = 0;
    for (int32_t year = 1; year <= years; ++year) {
        ProFormaYear& row = rows[static_cast<std::size_t>(year - 1)];
        row.year = year;
        row.investmentMUSD = money.spend[year];
        row.revenueMUSD = money.energyKWh[year] * (price * money.escalation[year]) / kUsdPerMillion;
        row.omMUSD = money.om[year];
        row.makeUpMUSD = money.makeUp[year];
        row.cfadsMUSD = row.revenueMUSD - row.omMUSD - row.makeUpMUSD;
        cfads[year] = row.cfadsMUSD;
        spent += money.spend[year];
    }

    const DebtYears debt = ComputeDebt(in, money.spend, cfads, construction, years);
    const long double itc = in.credit == CreditKind::Itc ? in.itcRate * spent : 0;

    // The project flow is taxed as if it had no debt: no interest deducted, and a basis without
    // the construction interest.
    DArray deduction = NewYearArray<long double>(int64_t{years} + 1);
    DArray projectDeduction = NewYearArray<long double>(int64_t{years} + 1);
    if (in.depreciation != DepreciationKind::None) {
        const long double basis = spent - itc / 2;
        Depreciate(projectDeduction, basis, construction + 1, money, in.bonusDepreciation);
        Depreciate(deduction, basis + debt.constructionInterestTotal, construction + 1, money, in.bonusDepreciation);
        if (in.makeUp == MakeUpTreatment::Capitalized) {
            for (int32_t year = construction + 1; year <= years; ++year) {
                if (money.makeUp[year] == 0) continue;
                Depreciate(projectDeduction, money.makeUp[year], year, money, in.bonusDepreciation);
                Depreciate(deduction, money.makeUp[year], year, money, in.bonusDepreciation);
            }
        }
    }

    TaxLedger tax(in.lossTreatment, money.taxRate);
    TaxLedger projectTax(in.lossTreatment, money.taxRate);
    const bool expensed = in.makeUp == MakeUpTreatment::Expensed;
    for (int32_t year = 1; year <= years; ++year) {
        ProFormaYear& row = rows[static_cast<std::size_t>(year - 1)];
        row.drawMUSD = debt.draw[year];
        row.constructionInterestMUSD = debt.constructionInterest[year];
        row.interestMUSD = debt.interest[year];
        row.debtServiceMUSD = debt.service[year];
        row.balanceMUSD = debt.balance[year];
        row.dscr = row.debtServiceMUSD > 0 ? row.cfadsMUSD / row.debtServiceMUSD : kNone;
        if (year <= construction) {
            row.projectFlowMUSD = -row.investmentMUSD;
            row.equityFlowMUSD = -(row.investmentMUSD - row.drawMUSD);
            continue;
        }
        const long double operating = row.revenueMUSD - row.omMUSD - (expensed ? row.makeUpMUSD : 0);
        row.depreciationMUSD = deduction[year];
        row.taxableIncomeMUSD = operating - row.depreciationMUSD - row.interestMUSD;
        row.taxMUSD = tax.Tax(row.taxableIncomeMUSD);
        row.lossCarriedMUSD = tax.Carried();
        row.projectTaxMUSD = projectTax.Tax(operating - projectDeduction[year]);
        row.creditsMUSD = Credit(money, in, year, itc);
        row.projectFlowMUSD = row.cfadsMUSD - row.projectTaxMUSD + row.creditsMUSD;
        row.equityFlowMUSD = row.cfadsMUSD - row.taxMUSD - row.debtServiceMUSD + row.creditsMUSD;
    }
    return debt.share;
}

DArray EquityFlow(const std::vector<ProFormaYear>& rows)
{
    DArray flow(rows.size() + 1, 0.0L);
    for (std::size_t k = 0; k < rows.size(); ++k) flow[k + 1] = rows[k].equityFlowMUSD;
    return flow;
}

DArray ProjectFlow(const std::vector<ProFormaYear>& rows)
{
    DArray flow(rows.size() + 1, 0.0L);
    for (std::size_t k = 0; k < rows.size(); ++k) flow[k + 1] = rows[k].projectFlowMUSD;
    return flow;
}

}  // namespace ventaro
