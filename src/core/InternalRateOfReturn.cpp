// Alone in its file, so that a benchmark can link its own InternalRateOfReturn in its place and
// time the search's old way beside this one in the same run, through the whole program.
#include "CashFlowMath.h"
#include "RateSearch.h"

namespace ventaro {

double InternalRateOfReturn(DArray& years, int32_t count)
{
    return InternalRateOfReturnBy(years, count, &BoundedNpvSign);
}

}  // namespace ventaro
