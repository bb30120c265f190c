#pragma once
// The pro forma's yearly rows at one price, the one place where the conventions of ProForma.h
// turn the project's parts into money of each year, tax, credits and debt. Everything that does
// not depend on the price is formed once (FinanceMoney: the money of each year, the credits, the
// project flow's depreciation), so the break-even price can build the rows again and again.
// Money in M USD of each year; prices in USD per kWh. No Qt.
#include <cstdint>
#include <vector>

#include "Debt.h"
#include "FinanceInputs.h"
#include "MatInv.h"
#include "ProForma.h"
#include "YearlyParts.h"

namespace ventaro {

// The parts in money of their own year, and what else no price changes. Year arrays.
struct FinanceMoney {
    int32_t years = 0;          // N
    int32_t construction = 0;   // C, at most N
    long double taxRate = 0;
    DArray inflation;        // (1 + i)^(t-1)
    DArray escalation;       // (1 + e)^(t-1)
    DArray spend;            // S_t
    DArray om;               // O&M_t
    DArray makeUp;           // make-up_t
    DArray energyKWh;        // E_t
    DArray credits;          // cash, after the credit price
    long double spent = 0;   // sum of S_t
    long double itc = 0;     // the investment credit earned, before the credit price
    // The deductions of the project flow (the basis without construction interest, and the
    // capitalised campaigns), and the share of a unit of basis placed in service in year C + 1
    // deducted each year (the bonus with it), for the construction interest of the equity's.
    DArray projectDeduction;
    DArray basisShare;
};

FinanceMoney FinanceMoneyOf(const YearlyParts& parts, int32_t constructionYears, long double taxRate,
                            const FinanceInputs& inputs);

// Arrays a build reuses from one price to the next.
struct ProFormaBuffers {
    DArray revenue;
    DArray cfads;
    DebtYears debt;
};

// Debt, depreciation and tax of every year at the year-1 price `price`; rows[k] is year k + 1,
// every member written. Returns the share of the spend drawn as debt.
long double BuildProFormaRows(const FinanceMoney& money, const FinanceInputs& inputs, long double price,
                              std::vector<ProFormaYear>& rows);

// The equity's NPV at `price`, the sum of its flow × `factors`, by the same steps as the rows but
// without them; `scale` takes the sum of the terms' magnitudes.
long double EquityValueAt(const FinanceMoney& money, const FinanceInputs& inputs, long double price, const DArray& factors,
                          ProFormaBuffers& buffers, long double& scale);

// The project flow at `price` alone, as a year array, by the same steps as the rows.
DArray ProjectFlowAt(const FinanceMoney& money, const FinanceInputs& inputs, long double price);

// The equity's or the project's flow of the rows as a year array (element 0 unused).
DArray EquityFlow(const std::vector<ProFormaYear>& rows);
DArray ProjectFlow(const std::vector<ProFormaYear>& rows);

}  // namespace ventaro
