/*
 * Builds one loan's yearly schedule in a DebtYears that the steps fill in turn. The arrays are
 * zeroed first, then a fixed share of spend is drawn over construction, and the balance reached
 * there is repaid over the commercial years. A sculpted loan runs the other way round: its
 * repayments are sized from the cash flow first, and the share to draw follows from them. Drawing
 * must come before repayment, because repayment starts from atOperation.
 */
#include "Debt.h"

#include <algorithm>
#include <cmath>

namespace ventaro {
namespace {

// Later steps write only the years they cover, so whatever is left from an earlier call has to be
// zeroed here. An array of the right length keeps its storage; any other is replaced. Index 0 is
// unused, hence years + 1 elements.
void Clear(DebtYears& debt, int32_t years)
{
    const int64_t length = int64_t{years} + 1;
    for (DArray* array : {&debt.draw, &debt.constructionInterest, &debt.interest, &debt.service, &debt.balance}) {
        if (static_cast<int64_t>(array->size()) == length)
            std::fill(array->begin(), array->end(), 0.0L);
        else
            *array = NewYearArray<long double>(length);
    }
    debt.share = 0;
    debt.atOperation = 0;
    debt.constructionInterestTotal = 0;
}

// Draws share × S_t from drawFromYear on, construction interest capitalised.
void Draw(DebtYears& debt, const FinanceInputs& in, const DArray& spend, int32_t construction)
{
    long double balance = 0;
    for (int32_t year = 1; year <= construction; ++year) {
        // Interest is taken on the balance before this year's draw. With share 0.5, spend 100 and
        // 100 and a rate of 0.1, the balance is 50 after year 1 and 50 + 50 + 5 = 105 after year
        // 2.
        const long double interest = in.constructionInterestRate * balance;
        const long double draw = year >= in.drawFromYear ? debt.share * spend[year] : 0;
        balance += draw + interest;
        debt.draw[year] = draw;
        debt.constructionInterest[year] = interest;
        debt.balance[year] = balance;
        debt.constructionInterestTotal += interest;
    }
    debt.atOperation = balance;
}

// The level payment that repays `balance` over `tenor` years at `rate`. The power by successive
// products: a tenor of at most a commercial period loses less than a double's last place, and
// the break-even price repays a loan at every price it tries.
long double AnnuityPayment(long double balance, long double rate, int32_t tenor)
{
    // Without interest the formula below would be 0 / 0. Otherwise, a balance of 100 at 0.1 over 2
    // years gives 10 / (1 - 1 / 1.21), about 57.62 a year.
    if (rate == 0) return balance / tenor;
    long double growth = 1;
    for (int32_t year = 0; year < tenor; ++year) growth *= 1 + rate;
    return balance * rate / (1 - 1 / growth);
}

void Repay(DebtYears& debt, const FinanceInputs& in, int32_t construction, int32_t years)
{
    // A tenor reaching past the last year is cut there, and the balance then stays above zero.
    const int32_t last = std::min(years, construction + in.tenorYears);
    const long double payment = AnnuityPayment(debt.atOperation, in.interestRate, in.tenorYears);
    const long double principalEach = debt.atOperation / in.tenorYears;
    long double balance = debt.atOperation;
    for (int32_t year = construction + 1; year <= last; ++year) {
        const long double interest = in.interestRate * balance;
        long double principal = in.repayment == Repayment::Annuity ? payment - interest : principalEach;
        // The final payment clears the balance exactly, whatever rounding the earlier years left.
        if (year == construction + in.tenorYears) principal = balance;
        balance -= principal;
        debt.interest[year] = interest;
        debt.service[year] = interest + principal;
        debt.balance[year] = balance;
    }
}

// Needs arrays already cleared: the early return leaves a loan of zeros.
void Sculpt(DebtYears& debt, const FinanceInputs& in, const DArray& spend, const DArray& cfads,
            int32_t construction, int32_t years)
{
    const int32_t last = std::min(years, construction + in.tenorYears);
    // The debt the target allows: the service's present value at the interest rate.
    long double sized = 0;
    long double discount = 1;
    for (int32_t year = construction + 1; year <= last; ++year) {
        discount /= 1 + in.interestRate;
        // Only years up to `last` count, so a shortened horizon shrinks the loan rather than
        // leaving it unpaid.
        sized += std::max(cfads[year], 0.0L) / in.targetDSCR * discount;
    }
    // The balance one unit of share reaches at operation, its construction interest included.
    long double perShare = 0;
    for (int32_t year = 1; year <= construction; ++year)
        perShare = perShare * (1 + in.constructionInterestRate) + (year >= in.drawFromYear ? spend[year] : 0);
    // Written as negations so that a NaN also ends here, before the division.
    if (!(sized > 0) || !(perShare > 0)) return;
    debt.share = std::min(sized / perShare, in.maxDebtShare);
    Draw(debt, in, spend, construction);
    // Below the cap the drawn debt equals `sized` and the service stands as it is. If the cap
    // allows 60 where 80 was sized, each service is multiplied by 0.75, so its present value
    // matches the smaller debt.
    const long double scale = debt.share < sized / perShare ? debt.atOperation / sized : 1;
    long double balance = debt.atOperation;
    for (int32_t year = construction + 1; year <= last; ++year) {
        const long double interest = in.interestRate * balance;
        const long double service = std::max(cfads[year], 0.0L) / in.targetDSCR * scale;
        // A service below the interest makes the balance grow; later years make up for it.
        balance += interest - service;
        debt.interest[year] = interest;
        debt.service[year] = service;
        debt.balance[year] = balance;
    }
}

}  // namespace

DebtYears ComputeDebt(const FinanceInputs& inputs, const DArray& spend, const DArray& cfads,
                      int32_t constructionYears, int32_t years)
{
    DebtYears debt;
    ComputeDebtInto(debt, inputs, spend, cfads, constructionYears, years);
    return debt;
}

void ComputeDebtInto(DebtYears& debt, const FinanceInputs& inputs, const DArray& spend, const DArray& cfads,
                     int32_t constructionYears, int32_t years)
{
    Clear(debt, years);
    // Keeps the drawing loops inside the arrays when construction is longer than the horizon.
    const int32_t construction = std::min(constructionYears, years);
    switch (inputs.debt) {
        case DebtKind::None:
            break;
        case DebtKind::Share:
            debt.share = inputs.debtShare;
            Draw(debt, inputs, spend, construction);
            Repay(debt, inputs, construction, years);
            break;
        case DebtKind::Dscr:
            Sculpt(debt, inputs, spend, cfads, construction, years);
            break;
    }
}

}  // namespace ventaro
