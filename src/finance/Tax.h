#pragma once
// Tax of a year's taxable income TI (M USD of the year) at the rate tau, by the loss rule:
//   lost:           tau × max(TI, 0), each year alone (the project's own rule);
//   carriedForward: a loss is carried without limit of years or share and used against the next
//                   positive TI first: tau × max(TI - carried, 0);
//   usedAtOnce:     tau × TI, a negative tax being a saving that year (an owner with other income).
// Years are taken in order, one call each. No Qt.
#include <algorithm>

#include "FinanceSettings.h"

namespace ventaro {

class TaxLedger {
public:
    TaxLedger(LossTreatment rule, long double taxRate) : rule_(rule), taxRate_(taxRate) {}

    // The tax of the next year.
    long double Tax(long double taxableIncome)
    {
        switch (rule_) {
            case LossTreatment::Lost:
                return taxableIncome > 0 ? taxRate_ * taxableIncome : 0;
            case LossTreatment::UsedAtOnce:
                return taxRate_ * taxableIncome;
            case LossTreatment::CarriedForward:
                break;
        }
        if (taxableIncome <= 0) {
            carried_ -= taxableIncome;
            return 0;
        }
        const long double used = std::min(carried_, taxableIncome);
        carried_ -= used;
        return taxRate_ * (taxableIncome - used);
    }
    // The loss carried into the next year (>= 0; 0 but under carriedForward).
    long double Carried() const { return carried_; }

private:
    LossTreatment rule_;
    long double taxRate_;
    long double carried_ = 0;
};

}  // namespace ventaro
