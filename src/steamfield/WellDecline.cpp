/*
 * Gives a single well's output at a given age from the decline settings, which are first gathered
 * into a curve.
 */
#include "WellDecline.h"

#include <algorithm>
#include <cmath>

namespace ventaro {

DeclineCurve DeclineCurveOf(const SteamFieldInputs& inputs)
{
    return {inputs.decline, inputs.wellOutputMW, inputs.declineRate, inputs.declineExponent, inputs.plateauYears};
}

long double WellOutputMW(const DeclineCurve& curve, long double age)
{
    // With a 2-year plateau, ages 0 to 2 give 0 and age 5 gives 3, so every formula below returns
    // q0 through the plateau.
    const long double tau = std::max(0.0L, age - curve.plateauYears);
    switch (curve.kind) {
        case DeclineKind::Exponential:
            return curve.initialOutputMW * std::exp(-curve.rate * tau);
        case DeclineKind::Harmonic:
            return curve.initialOutputMW / (1 + curve.rate * tau);
        case DeclineKind::Hyperbolic:
            return curve.initialOutputMW / std::pow(1 + curve.exponent * curve.rate * tau, 1 / curve.exponent);
    }
    // Reached only by a value outside the enum.
    return 0;
}

}  // namespace ventaro
