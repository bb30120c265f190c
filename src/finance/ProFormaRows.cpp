/*
 * Turns a project's real yearly amounts into nominal ones and runs them through debt, tax and
 * credits, year by year. FinanceMoneyOf comes first and prepares what does not depend on the
 * price: indexed costs, credits and deductions. BuildYears then takes that and a price, and one
 * loop serves three outputs: full rows, the equity's present value or the project flow. A price
 * search can thus repeat the loop on the same FinanceMoney and the same buffers.
 */
#include "ProFormaRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DepreciationTables.h"
#include "Money.h"
#include "Tax.h"

namespace ventaro {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();

// `basis` deducted from year `from` on by the shares, a bonus share first; years past the last
// are not deducted.
void Depreciate(DArray& deduction, long double basis, int32_t from, int32_t years,
                const std::vector<long double>& shares, long double bonus)
{
    // With a basis of 100, a bonus of 0.4 and shares 0.2 and 0.32, the first year gets 60 × 0.2 +
    // 40 = 52 and the second 60 × 0.32 = 19.2. The amounts are added, so schedules that overlap
    // pile up in one array, which must start at zero.
    for (std::size_t k = 0; k < shares.size(); ++k) {
        const int64_t year = from + static_cast<int64_t>(k);
        if (year > years) break;
        deduction[static_cast<std::size_t>(year)] += basis * (1 - bonus) * shares[k] + (k == 0 ? basis * bonus : 0);
    }
}

void CreditsOf(FinanceMoney& money, const FinanceInputs& in)
{
    // The credit before the credit price; DeductionsOf needs this figure to reduce the basis.
    if (in.credit == CreditKind::Itc) money.itc = in.itcRate * money.spent;
    for (int32_t year = money.construction + 1; year <= money.years; ++year) {
        const int32_t commercialYear = year - money.construction;
        long double credit = 0;
        if (in.credit == CreditKind::Itc && commercialYear == 1) credit = money.itc;
        // Commercial years count from 1, so ptcYears = 10 pays in commercial years 1 to 10. The
        // index, however, runs from construction year 1, so the first commercial year's credit
        // already carries the inflation of the construction years.
        if (in.credit == CreditKind::Ptc && commercialYear <= in.ptcYears)
            credit = in.ptcUSDPerKWh * money.energyKWh[year] / kUsdPerMillion *
                     (in.ptcIndexed ? money.inflation[year] : 1);
        // The price applies to the cash only: 1000 spent at a rate of 0.3 and a price of 0.9
        // brings 270, while money.itc stays at 300.
        money.credits[year] = credit * in.creditPrice;
    }
}

void DeductionsOf(FinanceMoney& money, const FinanceInputs& in)
{
    if (in.depreciation == DepreciationKind::None) return;
    const std::vector<long double> shares = DepreciationShares(in.depreciation, in.depreciationYears);
    const int32_t inService = money.construction + 1;
    // A schedule for a basis of 1. The construction interest is known only once the debt is
    // computed for a price, so BuildYears scales this schedule by it instead of spreading the
    // interest anew each time.
    Depreciate(money.basisShare, 1, inService, money.years, shares, in.bonusDepreciation);
    // Half the credit comes off the basis: 1000 spent with a credit of 300 leaves 850 to
    // depreciate.
    Depreciate(money.projectDeduction, money.spent - money.itc / 2, inService, money.years, shares,
               in.bonusDepreciation);
    if (in.makeUp != MakeUpTreatment::Capitalized) return;
    // Each campaign starts its own schedule in the year it happens, bonus included, on top of the
    // plant's schedule in the same array.
    for (int32_t year = inService; year <= money.years; ++year)
        if (money.makeUp[year] != 0)
            Depreciate(money.projectDeduction, money.makeUp[year], year, money.years, shares, in.bonusDepreciation);
}

}  // namespace

FinanceMoney FinanceMoneyOf(const YearlyParts& parts, int32_t constructionYears, long double taxRate,
                            const FinanceInputs& inputs)
{
    FinanceMoney money;
    money.years = parts.years;
    // Keeps the year loops inside the arrays. If construction fills all the years, no commercial
    // year is left, and the credits and deductions have no year to fall in.
    money.construction = std::clamp(constructionYears, 0, parts.years);
    money.taxRate = taxRate;
    money.inflation = GrowthIndex(inputs.inflationRate, parts.years);
    money.escalation = GrowthIndex(inputs.priceEscalation, parts.years);
    const int64_t length = int64_t{parts.years} + 1;
    for (DArray* array : {&money.spend, &money.om, &money.makeUp, &money.energyKWh, &money.credits,
                          &money.projectDeduction, &money.basisShare})
        *array = NewYearArray<long double>(length);
    // Money is raised to its own year: 100 in year 3 at 2 % inflation becomes 104.04. Energy is a
    // physical quantity and is copied as it is.
    for (int32_t year = 1; year <= parts.years; ++year) {
        const long double index = money.inflation[year];
        money.spend[year] = parts.investmentMUSD[year] * index;
        money.om[year] = parts.omCostMUSD[year] * index;
        money.makeUp[year] = parts.makeUpMUSD[year] * index;
        money.energyKWh[year] = parts.energyKWh[year];
        money.spent += money.spend[year];
    }
    // The order matters: CreditsOf needs the finished sum of the spend, and DeductionsOf needs the
    // investment credit that CreditsOf sets.
    CreditsOf(money, inputs);
    DeductionsOf(money, inputs);
    return money;
}

namespace {

// The share is set in each kind of build; npv and scale are summed only in the EquityValue build
// and stay 0 in the others.
struct Built {
    long double share = 0;  // of the spend drawn as debt
    long double npv = 0;    // the equity's, without rows
    long double scale = 0;  // the sum of its terms' magnitudes
};

// What a build writes: every row, or only the equity's present value (the break-even price's
// search), or only the project flow (the bridge's steps), each by the same steps.
enum class Output { Rows, EquityValue, ProjectFlow };

// The output is a template argument, so the branches of the other outputs are not compiled in.
// Each pointer is used by one output only: rows by Rows, factors by EquityValue, projectFlow by
// ProjectFlow; callers pass null for the rest.
template <Output kOutput>
Built BuildYears(const FinanceMoney& money, const FinanceInputs& in, long double price, ProFormaBuffers& buffers,
                 std::vector<ProFormaYear>* rows, const DArray* factors, DArray* projectFlow)
{
    constexpr bool kRows = kOutput == Output::Rows;
    const int32_t years = money.years;
    const int32_t construction = money.construction;
    // A reused vector keeps its old rows, so the loop below has to assign every field of each row,
    // in construction years too.
    if constexpr (kRows) rows->resize(static_cast<std::size_t>(years));
    DArray& revenue = buffers.revenue;
    DArray& cfads = buffers.cfads;
    revenue.resize(static_cast<std::size_t>(years) + 1);
    cfads.resize(static_cast<std::size_t>(years) + 1);
    for (int32_t year = 1; year <= years; ++year) {
        // Revenue follows the price escalation and not inflation: 0.08 at 1 % is 0.081608 in year
        // 3.
        revenue[year] = money.energyKWh[year] * (price * money.escalation[year]) / kUsdPerMillion;
        cfads[year] = revenue[year] - money.om[year] - money.makeUp[year];
    }
    DebtYears& debt = buffers.debt;
    // Stands between the two loops because it takes the finished CFADS of all years, and the tax
    // below needs its interest.
    ComputeDebtInto(debt, in, money.spend, cfads, construction, years);

    Built built;
    built.share = debt.share;
    // A ledger carries losses from year to year, so each one used must be called once per
    // commercial year, in ascending order. The two are separate because without interest the
    // project's taxable income, and hence its losses, differ from the equity's.
    TaxLedger tax(in.lossTreatment, money.taxRate);
    TaxLedger projectTax(in.lossTreatment, money.taxRate);
    const bool expensed = in.makeUp == MakeUpTreatment::Expensed;
    for (int32_t year = 1; year <= years; ++year) {
        long double equity = 0;
        if (year <= construction) {
            equity = -(money.spend[year] - debt.draw[year]);
            if constexpr (kOutput == Output::ProjectFlow) {
                (*projectFlow)[static_cast<std::size_t>(year)] = -money.spend[year];
                continue;
            }
        } else {
            // Make-up is deducted here only when expensed; capitalised campaigns reach the tax
            // through projectDeduction. CFADS subtracts them as cash either way.
            const long double operating = revenue[year] - money.om[year] - (expensed ? money.makeUp[year] : 0);
            // Construction interest of 50 with a first-year share of 0.2 adds 10 to that year's
            // deduction.
            const long double depreciation =
                money.projectDeduction[year] + debt.constructionInterestTotal * money.basisShare[year];
            const long double taxable = operating - depreciation - debt.interest[year];
            if constexpr (kOutput == Output::ProjectFlow) {
                (*projectFlow)[static_cast<std::size_t>(year)] =
                    cfads[year] - projectTax.Tax(operating - money.projectDeduction[year]) + money.credits[year];
                continue;
            }
            const long double paid = tax.Tax(taxable);
            equity = cfads[year] - paid - debt.service[year] + money.credits[year];
            if constexpr (kRows) {
                ProFormaYear& row = (*rows)[static_cast<std::size_t>(year - 1)];
                row.depreciationMUSD = depreciation;
                row.taxableIncomeMUSD = taxable;
                row.taxMUSD = paid;
                // Read after Tax, so that it is the loss left once this year has been counted.
                row.lossCarriedMUSD = tax.Carried();
                // The project flow is taxed as if it had no debt: no interest deducted, and a
                // basis without the construction interest.
                row.projectTaxMUSD = projectTax.Tax(operating - money.projectDeduction[year]);
                row.projectFlowMUSD = cfads[year] - row.projectTaxMUSD + money.credits[year];
            }
        }
        if constexpr (kRows) {
            ProFormaYear& row = (*rows)[static_cast<std::size_t>(year - 1)];
            row.year = year;
            row.investmentMUSD = money.spend[year];
            row.revenueMUSD = revenue[year];
            row.omMUSD = money.om[year];
            row.makeUpMUSD = money.makeUp[year];
            row.cfadsMUSD = cfads[year];
            row.drawMUSD = debt.draw[year];
            row.constructionInterestMUSD = debt.constructionInterest[year];
            row.interestMUSD = debt.interest[year];
            row.debtServiceMUSD = debt.service[year];
            row.balanceMUSD = debt.balance[year];
            row.dscr = row.debtServiceMUSD > 0 ? row.cfadsMUSD / row.debtServiceMUSD : kNone;
            row.creditsMUSD = money.credits[year];
            row.equityFlowMUSD = equity;
            // The commercial branch did not run for these years, so the fields it fills are set
            // here.
            if (year <= construction) {
                // Spend and construction interest are capitalised: no taxable income.
                row.depreciationMUSD = row.taxableIncomeMUSD = row.lossCarriedMUSD = 0;
                row.taxMUSD = row.projectTaxMUSD = 0;
                row.projectFlowMUSD = -row.investmentMUSD;
            }
        } else if constexpr (kOutput == Output::EquityValue) {
            // Factors are indexed by project year from 1, like the flows. The sum of magnitudes
            // lets a caller judge whether an npv near zero is only rounding.
            const long double term = equity * (*factors)[static_cast<std::size_t>(year)];
            built.npv += term;
            built.scale += std::fabs(term);
        }
    }
    return built;
}

}  // namespace

long double BuildProFormaRows(const FinanceMoney& money, const FinanceInputs& in, long double price,
                              std::vector<ProFormaYear>& rows)
{
    ProFormaBuffers buffers;
    return BuildYears<Output::Rows>(money, in, price, buffers, &rows, nullptr, nullptr).share;
}

// The caller owns the buffers, so repeated calls at different prices can reuse their storage.
long double EquityValueAt(const FinanceMoney& money, const FinanceInputs& in, long double price, const DArray& factors,
                          ProFormaBuffers& buffers, long double& scale)
{
    const Built built = BuildYears<Output::EquityValue>(money, in, price, buffers, nullptr, &factors, nullptr);
    scale = built.scale;
    return built.npv;
}

// Runs without rows and taxes the flow as if there were no debt; at the same price it gives the
// flow that the full rows hold.
DArray ProjectFlowAt(const FinanceMoney& money, const FinanceInputs& in, long double price)
{
    ProFormaBuffers buffers;
    DArray flow = NewYearArray<long double>(int64_t{money.years} + 1);
    BuildYears<Output::ProjectFlow>(money, in, price, buffers, nullptr, nullptr, &flow);
    return flow;
}

DArray EquityFlow(const std::vector<ProFormaYear>& rows)
{
    // Row k is year k + 1, so the flow is shifted by one and element 0 stays a zero that stands
    // for no year. Empty rows give just that one zero.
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
