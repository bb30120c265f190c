#pragma once
// The debt of the finance view, year by year over t = 1..N with construction t = 1..C. Money in
// M USD of each year (nominal), rates as fractions per year.
//   Drawing: each construction year from `drawFromYear` on draws share × S_t; construction
//     interest = constructionInterestRate × the previous year-end balance, added to the balance
//     (capitalised, no cash). The balance at the end of construction is the debt at operation.
//   share:  repaid from year C + 1 over `tenorYears` at `interestRate`, by level payments
//     (annuity) or equal principal; interest = interestRate × the previous year-end balance. The
//     last payment takes what is left, so the balance ends at zero.
//   dscr:   sculpted to CFADS_t / target in year C + k (k = 1..tenor; 0 where CFADS_t <= 0). The
//     debt at operation is the present value of that service at the interest rate, drawn as one
//     share of every S_t from `drawFromYear`: share = debt / sum S_t (1 + cir)^(C - t), the
//     closed form of the drawing above. Capped at `maxDebtShare`, where the service is scaled down
//     in proportion. No spend to draw on means no debt.
// No Qt.
#include <cstdint>

#include "FinanceInputs.h"
#include "MatInv.h"

namespace ventaro {

struct DebtYears {
    DArray draw;                  // construction years
    DArray constructionInterest;  // construction years, added to the balance
    DArray interest;              // commercial years, deducted from taxable income
    DArray service;               // commercial years: interest + principal
    DArray balance;               // at the year's end
    long double share = 0;        // of the spend drawn, from drawFromYear on
    long double atOperation = 0;  // the balance at the end of construction
    long double constructionInterestTotal = 0;
};

// `spend` holds S_t, `cfads` CFADS_t, both over `years` (element 0 unused).
DebtYears ComputeDebt(const FinanceInputs& inputs, const DArray& spend, const DArray& cfads,
                      int32_t constructionYears, int32_t years);
// The same into `debt`, whose arrays are reused: the break-even price asks again and again.
void ComputeDebtInto(DebtYears& debt, const FinanceInputs& inputs, const DArray& spend, const DArray& cfads,
                     int32_t constructionYears, int32_t years);

}  // namespace ventaro
