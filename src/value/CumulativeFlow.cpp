#include "CumulativeFlow.h"

#include "numtext.h"

namespace ventaro {

std::vector<double> CumulativeFlow(const DArray& flow, int32_t years, const DArray* factors)
{
    std::vector<double> totals;
    totals.reserve(static_cast<std::size_t>(years > 0 ? years : 0));
    long double sum = 0;
    for (int32_t year = 1; year <= years; ++year) {
        // The same terms in the same order as the present value, so the totals end on the NPV.
        sum += factors ? flow.at(year) * factors->at(year) : flow.at(year);
        totals.push_back(StoreDouble(sum));
    }
    return totals;
}

}  // namespace ventaro
