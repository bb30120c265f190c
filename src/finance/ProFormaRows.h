#pragma once
// The pro forma's yearly rows at one price, the one place where the conventions of ProForma.h
// turn the project's parts into money of each year, tax, credits and debt. Everything that does
// not depend on the price is formed once (FinanceMoney), so the break-even price can build the
// rows again and again. Money in M USD of each year; prices in USD per kWh. No Qt.
#include <cstdint>
#include <vector>

#include "FinanceInputs.h"
#include "MatInv.h"
#include "ProForma.h"
#include "YearlyParts.h"

namespace ventaro {

// The parts in money of their own year, and what else no price changes.
struct FinanceMoney {
    int32_t years = 0;          // N
    int32_t construction = 0;   // C, at most N
    long double taxRate = 0;
    DArray inflation;     // (1 + i)^(t-1)
    DArray escalation;    // (1 + e)^(t-1)
    DArray spend;         // S_t
    DArray om;            // O&M_t
    DArray makeUp;        // make-up_t
    DArray energyKWh;     // E_t
    std::vector<long double> depreciationShares;  // from the year placed in service
};

FinanceMoney FinanceMoneyOf(const YearlyParts& parts, int32_t constructionYears, long double taxRate,
                            const FinanceInputs& inputs);

// Credits, debt, depreciation and tax of every year at the year-1 price `price`; rows[k] is
// year k + 1. `rows` is reused. Returns the share of the spend drawn as debt.
long double BuildProFormaRows(const FinanceMoney& money, const FinanceInputs& inputs, long double price,
                       std::vector<ProFormaYear>& rows);

// The equity's or the project's flow of the rows as a year array (element 0 unused).
DArray EquityFlow(const std::vector<ProFormaYear>& rows);
DArray ProjectFlow(const std::vector<ProFormaYear>& rows);

}  // namespace ventaro
