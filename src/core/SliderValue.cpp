/*
 * Turns limit text into doubles, and a slider position into display text.
 */
#include "SliderValue.h"

#include "MatInv.h"
#include "numtext.h"

namespace ventaro {

// "1e400" is a valid number but throws the overflow error.
double ReadLimit(const std::string& text) { return StoreDouble(ParseReal(text)); }

std::string SliderValueText(int32_t position, int32_t maximum, double low, double high)
{
    return FormatGeneral(Interpolate(position, maximum, low, high));
}

}  // namespace ventaro
