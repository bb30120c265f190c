#pragma once
// The cost of one well (production or injection), M USD: the project's make-up well cost, or by
// depth from the quadratic correlation cost(d) = a·d² + b·d + c, USD with d in metres.
// Throws SteamFieldError when the correlation gives no cost above 0 at the depth.
#include <string>

#include "SteamFieldInputs.h"

namespace ventaro {

struct WellCost {
    long double perWellMUSD = 0;
    std::string basis;  // for a label beside the figure
};

long double CorrelationCostUSD(const std::array<long double, 3>& coefficients, long double depthM);
WellCost WellCostOf(const SteamFieldInputs& inputs, long double projectWellCostMUSD);

}  // namespace ventaro
