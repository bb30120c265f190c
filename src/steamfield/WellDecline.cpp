/*
 * Evaluates a well's decline curve at one age and tabulates it by whole years, taking each entry
 * from the single-age formula except where an exponential can step from the entry before.
 */
#include "WellDecline.h"

#include <algorithm>
#include <cmath>

namespace ventaro {

DeclineCurve DeclineCurveOf(const SteamFieldInputs& inputs)
{
    // Filled by position: the order must follow DeclineCurve's fields.
    return {inputs.decline, inputs.wellOutputMW, inputs.declineRate, inputs.declineExponent, inputs.plateauYears};
}

long double WellOutputMW(const DeclineCurve& curve, long double age)
{
    // With a plateau of 2 years, ages 0 to 2 give tau 0, so full output, and age 3 gives tau 1.
    const long double tau = std::max(0.0L, age - curve.plateauYears);
    switch (curve.kind) {
        case DeclineKind::Exponential:
            return curve.initialOutputMW * std::exp(-curve.rate * tau);
        case DeclineKind::Harmonic:
            return curve.initialOutputMW / (1 + curve.rate * tau);
        case DeclineKind::Hyperbolic:
            return curve.initialOutputMW / std::pow(1 + curve.exponent * curve.rate * tau, 1 / curve.exponent);
    }
    return 0;
}

std::vector<long double> OutputByAge(const DeclineCurve& curve, int32_t years, bool closedForm)
{
    std::vector<long double> output(static_cast<std::size_t>(years) + 1);
    const long double factor = std::exp(-curve.rate);
    const bool recurrence = curve.kind == DeclineKind::Exponential && !closedForm;
    // Ages must ascend: the recurrence reads the entry before, starting from the last plateau
    // year, which the formula fills.
    for (int32_t age = 0; age <= years; ++age)
        output[age] = recurrence && age > curve.plateauYears ? output[age - 1] * factor : WellOutputMW(curve, age);
    return output;
}

}  // namespace ventaro
