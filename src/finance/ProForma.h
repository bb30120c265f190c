#pragma once
// The finance view of a project: its yearly parts (YearlyParts.h) turned into a pro forma, a table
// of yearly rows computed once, and every finance figure read from those rows. A second
// computation beside the project's cash flow; it never feeds back into it.
// Years t = 1..N from the first construction year; construction t = 1..C. Money in M USD of each
// row's own year (nominal), prices in USD per kWh, rates and shares as fractions per year.
// Conventions (each an input, FinanceSettings.h):
//   money:    S_t = I_t (1+i)^(t-1), O&M and make-up the same; p_t = p (1+e)^(t-1).
//   discount: the nominal rate (1+r)(1+i) - 1 with the project's discounting; real rates are
//             (1 + nominal)/(1 + i) - 1.
//   tax:      TI_t = revenue - O&M - make-up (expensed) - depreciation - interest, commercial years
//             only; taxed by the loss rule.
//   basis:    sum S_t + construction interest - half the investment credit earned (before the
//             credit price), placed in service in year C + 1, the bonus share that year; what
//             runs past year N is not deducted. Capitalised campaigns from their own year.
//   credits:  cash in the year earned (the investment credit in year C + 1, the production
//             credit in the first ptcYears commercial years) × the credit price; not taxed.
//   debt:     Debt.h; DSCR_t = CFADS_t / service_t, CFADS_t = revenue - O&M - make-up.
//   flows:    project = -S_t, then revenue - O&M - make-up - tax (without debt) + credits;
//             equity = -(S_t - draw_t), then revenue - O&M - make-up - tax - service + credits.
//             The project flow's tax deducts no interest and its basis holds no construction
//             interest: the project as if it had no debt.
//   IRR:      the root of sum F_t (1+x)^-t on (-0.99, 100] nearest zero, end-of-year whatever
//             the discounting; NaN where none.
//   LCOE:     sum p*_t E_t d_t over sum E_t d_t (nominal) or sum E_t d'_t (real), p* the
//             break-even price, d at the nominal rate, d' at r, both with the discounting.
// Every figure is a double; NaN means n/a.
#include <string>
#include <vector>

#include "Discounting.h"
#include "FinanceInputs.h"
#include "YearlyParts.h"

namespace ventaro {

struct ProFormaYear {
    int year = 0;
    long double investmentMUSD = 0;  // S_t, spent (>= 0)
    long double revenueMUSD = 0;
    long double omMUSD = 0;
    long double makeUpMUSD = 0;
    long double depreciationMUSD = 0;
    long double interestMUSD = 0;  // commercial years' interest, deducted from taxable income
    long double taxableIncomeMUSD = 0;
    long double lossCarriedMUSD = 0;  // carried into the next year, >= 0
    long double taxMUSD = 0;          // negative: a saving (loss used at once)
    // The project flow's tax: as if there were no debt (no interest deducted, a basis without the
    // construction interest), by the same loss rule.
    long double projectTaxMUSD = 0;
    long double creditsMUSD = 0;      // cash, after the credit price
    long double cfadsMUSD = 0;        // revenue - O&M - make-up, before tax
    long double drawMUSD = 0;
    long double constructionInterestMUSD = 0;
    long double debtServiceMUSD = 0;
    long double balanceMUSD = 0;  // debt at the year's end
    long double dscr = 0;         // CFADS / service; NaN in a year without service
    long double projectFlowMUSD = 0;
    long double equityFlowMUSD = 0;
};

struct NominalReal {
    double nominal = 0;
    double real = 0;
};

struct DebtFigures {
    double atOperationMUSD = 0;  // the balance at the end of construction
    double constructionInterestMUSD = 0;
    double share = 0;     // of the spend S_t drawn as debt
    double minDSCR = 0;   // NaN without debt
    int minDSCRYear = 0;  // project year; 0 without debt
    double averageDSCR = 0;  // over the years with service; NaN without debt
};

// The real rate of return after each step of the bridge, each step adding its group to the ones
// before: "core" (the project's own rate), "money", "tax", "credits" (= the project IRR, real),
// "debt" (= the equity IRR, real).
struct BridgeStep {
    std::string step;
    double realIRR = 0;
};

struct FinanceFigures {
    double nominalDiscountRate = 0;
    Discounting discounting = Discounting::EndOfYear;
    NominalReal projectIRR;
    NominalReal equityIRR;
    double projectNPVMUSD = 0;  // at the nominal rate
    double equityNPVMUSD = 0;
    double equityPaybackYears = 0;  // as the Value page counts it
    NominalReal lcoeUSDPerKWh;      // at the break-even price
    double breakEvenPriceUSDPerKWh = 0;  // year 1's price at which the equity NPV is zero
    double creditsMUSD = 0;              // the sum of the credits' cash
    DebtFigures debt;
    std::vector<BridgeStep> bridge;
};

struct FinanceResult {
    std::vector<ProFormaYear> years;  // element k is year k + 1
    FinanceFigures figures;
};

// What the finance view takes from a project calculation that ran to its end.
struct FinanceProject {
    YearlyParts parts;                // real money, as the model forms it
    long double priceUSDPerKWh = 0;   // p, year 1
    long double taxRate = 0;          // tau
    int constructionYears = 0;        // C
    double projectIRR = 0;            // the project's own rate, the bridge's first step
    double discountRate = 0;          // r, real
    Discounting discounting = Discounting::EndOfYear;
};

// Throws CalcError where a figure overflows or a rate cannot discount.
FinanceResult ComputeFinance(const FinanceProject& project, const FinanceInputs& inputs);

}  // namespace ventaro
