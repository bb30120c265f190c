/*
 * Turns slider positions into value text and places a typed figure among those positions. Both
 * paths go through Interpolate, so text and comparisons rest on the same numbers. A typed figure
 * is compared as text, then as a number, then against each position, and only then located by
 * proportion.
 */
#include "SliderValue.h"

#include <algorithm>
#include <cmath>

#include "CalcError.h"
#include "MatInv.h"
#include "numtext.h"

namespace ventaro {

double ReadLimit(const std::string& text) { return StoreDouble(ParseReal(text)); }

std::string SliderValueText(int32_t position, int32_t maximum, double low, double high)
{
    return FormatGeneral(Interpolate(position, maximum, low, high));
}

std::optional<std::string> TypedValuePlace(const std::string& value, int32_t position, int32_t maximum,
                                           double low, double high)
{
    // Text comes first because the shown figure is cut to 15 digits and may not parse back to the
    // interpolated double.
    if (value == SliderValueText(position, maximum, low, high)) return std::nullopt;
    const std::string typed = value + ", typed; ";
    double number = 0;
    // Covers only the parse, so a figure too large for a double is answered here while
    // Interpolate's errors reach the caller.
    try {
        number = StoreDouble(ParseReal(value));
    } catch (const CalcError&) {
        return typed + "not a number the slider gives";
    }
    // The same figure written otherwise ("4.0") is the slider's all the same.
    if (number == Interpolate(position, maximum, low, high)) return std::nullopt;
    // Equal limits would make the division below 0 by 0.
    if (low == high) return typed + "the slider gives only " + FormatGeneral(low);
    for (int32_t at = 0; at <= maximum; ++at)
        if (number == Interpolate(at, maximum, low, high)) return typed + "the value of position " + std::to_string(at);
    // In steps of the slider from position 0, whichever way round the limits are.
    const long double steps = (number - static_cast<long double>(low)) / (static_cast<long double>(high) - low) * maximum;
    if (!(steps > 0)) return typed + "beyond position 0";
    if (steps > maximum) return typed + "beyond position " + std::to_string(maximum);
    // With limits 4 and 5 and 10 steps, 4.15 gives 1.5, so positions 1 and 2. The cap keeps a
    // quotient rounded to exactly `maximum` in the last interval.
    const auto below = std::min(static_cast<int32_t>(std::floor(steps)), maximum - 1);
    return typed + "between positions " + std::to_string(below) + " and " + std::to_string(below + 1);
}

}  // namespace ventaro
