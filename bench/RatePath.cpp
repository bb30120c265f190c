/*
 * Computes the rate of return by one shared search, passing it whichever midpoint sign test was
 * last chosen.
 */
#include "RatePath.h"

#include "CashFlowMath.h"
#include "ExactMidpointRate.h"
#include "RateSearch.h"

namespace ventaro {
namespace {

// Keeps its value between benchmarks, so each one sets its own path first.
bench::RatePath path = bench::RatePath::kBounded;

}  // namespace

void bench::UseRatePath(RatePath chosen) { path = chosen; }

double InternalRateOfReturn(DArray& years, int32_t count)
{
    return InternalRateOfReturnBy(years, count,
                                  path == bench::RatePath::kExact ? &test::ExactSign : &BoundedNpvSign);
}

}  // namespace ventaro
