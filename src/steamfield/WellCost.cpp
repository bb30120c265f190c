/*
 * Prices one well, either by passing on the project's figure or from a quadratic in depth, and
 * returns a label for the source with it.
 */
#include "WellCost.h"

#include <cmath>

#include "numtext.h"

namespace ventaro {

long double CorrelationCostUSD(const std::array<long double, 3>& coefficients, long double depthM)
{
    return coefficients[0] * depthM * depthM + coefficients[1] * depthM + coefficients[2];
}

WellCost WellCostOf(const SteamFieldInputs& inputs, long double projectWellCostMUSD)
{
    if (inputs.wellCost == WellCostSource::Project)
        return {projectWellCostMUSD, "the project's make-up well cost"};
    const long double usd = CorrelationCostUSD(inputs.costCoefficients, inputs.wellDepthM);
    // Negative coefficients can push the cost to 0 or below, and extreme ones to infinity or NaN;
    // all are refused.
    if (!(usd > 0) || !std::isfinite(usd))
        throw SteamFieldError("costCoefficients must give a well cost above 0 at " +
                              FormatGeneral(inputs.wellDepthM) + " m, not " + FormatGeneral(usd) + " USD");
    // The default coefficients at 2000 m give 1127200 + 2551042.6 + 632315 = 4310557.6 USD,
    // returned as about 4.31 M USD.
    return {usd / 1e6L, "depth correlation at " + FormatGeneral(inputs.wellDepthM) +
                            " m, cost basis as published with the correlation"};
}

}  // namespace ventaro
