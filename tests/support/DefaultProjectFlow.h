#pragma once
// The default project's cash flow after tax, built by hand rather than by the model: 55 MW at
// 4 M USD per MW spread 1:3:3:14:17:14 over six construction years, then commercial years at 95 %
// capacity selling at 0.09 and paying 0.008 USD/kWh, a 14 M USD make-up campaign every fifth
// commercial year but the last, and 34 % tax on every positive year. 36 years by default; more
// years stretch the commercial period.
#include <cstdint>

#include "MatInv.h"
#include "numtext.h"

namespace ventaro::test {

inline DArray DefaultProjectFlow(int32_t years = 36)
{
    const long double kWh = 55000.0L * 365.25L * 24 * 0.95;
    const double net = StoreDouble(StoreDouble(kWh * 0.09 / 1000000) - StoreDouble(kWh * 0.008 / 1000000));
    const int32_t commercial = years - 6;
    DArray flow{0};
    for (const long double weight : {1, 3, 3, 14, 17, 14}) flow.push_back(weight / 52 * -220);
    for (int32_t year = 1; year <= commercial; ++year)
        flow.push_back((net - (year % 5 == 0 && year < commercial ? 14 : 0)) * (1 - 0.34L));
    return flow;
}

}  // namespace ventaro::test
