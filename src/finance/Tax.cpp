/*
 * Charges one year's tax by the loss rule; the carrying rule keeps its state between calls, so the
 * years must come in order.
 */
#include "Tax.h"

#include <algorithm>

namespace ventaro {

long double TaxLedger::Tax(long double taxableIncome)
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
    // Carried 30 against income 50: 20 is taxed and nothing stays carried.
    const long double used = std::min(carried_, taxableIncome);
    carried_ -= used;
    return taxRate_ * (taxableIncome - used);
}

}  // namespace ventaro
