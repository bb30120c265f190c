#pragma once
// A value row's slider (investment, O&M cost, electricity price, make-up cost): the value text the
// window shows when the slider moves or a limit is typed and left, and the command line and batch
// lines when they move them. Limits as the user typed them, the value between them at `position`
// of `maximum` steps.
// Throws CalcError: a limit that is no number (numtext's message), or what Interpolate throws.
#include <cstdint>
#include <optional>
#include <string>

namespace ventaro {

// A limit field's text read as the slider reads it: rounded to double, as it is stored.
double ReadLimit(const std::string& text);

// The value at `position`, in the window's general form ("4.45").
std::string SliderValueText(int32_t position, int32_t maximum, double low, double high);

// Where a value the slider does not give at `position` lies among its positions, as the figure's
// tooltip says it ("4.15, typed; between positions 0 and 1"); none when `value` is the slider's.
// A value that is no number is named as such. Throws what Interpolate throws.
std::optional<std::string> TypedValuePlace(const std::string& value, int32_t position, int32_t maximum,
                                           double low, double high);

}  // namespace ventaro
