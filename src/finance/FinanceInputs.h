#pragma once
// The finance view's settings read into numbers and checked whole, field by field, against the
// project they apply to (its construction years and commercial period). No Qt.
#include "FinanceSettings.h"

namespace ventaro {

struct FinanceInputs {
    long double inflationRate = 0;
    long double priceEscalation = 0;
    LossTreatment lossTreatment = LossTreatment::Lost;
    DepreciationKind depreciation = DepreciationKind::None;
    int depreciationYears = 20;
    long double bonusDepreciation = 0;
    MakeUpTreatment makeUp = MakeUpTreatment::Expensed;
    CreditKind credit = CreditKind::None;
    long double itcRate = 0.3L;
    long double ptcUSDPerKWh = 0.03L;
    int ptcYears = 10;
    bool ptcIndexed = true;
    long double creditPrice = 1;
    DebtKind debt = DebtKind::None;
    long double debtShare = 0.6L;
    long double targetDSCR = 1.3L;
    long double maxDebtShare = 0.8L;
    long double interestRate = 0.07L;
    long double constructionInterestRate = 0.07L;
    int drawFromYear = 1;
    int tenorYears = 18;
    Repayment repayment = Repayment::Annuity;
};

// Throws FinanceError for the first field that is no number or out of its range. Fields that the
// chosen depreciation, credit or debt do not use are not checked.
FinanceInputs ReadFinanceInputs(const FinanceSettings& settings, int constructionYears, int commercialPeriod);

}  // namespace ventaro
