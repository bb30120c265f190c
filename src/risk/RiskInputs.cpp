/*
 * Turns the document's texts and the chosen variations into numeric ranges, and numbers back into
 * texts. ResolveVariations reads limits and mode for each input that is not held; DrawnFigure maps
 * a unit number onto such a range; FigureText gives the text that can be written through
 * InputText. Text is read by ReadFigure and written by FigureText, both rounding to double, so
 * limits, modes and varied figures share one precision.
 */
#include "RiskInputs.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "numtext.h"

namespace ventaro {
namespace {

double ReadFigure(const std::string& text) { return StoreDouble(ParseReal(text)); }

}  // namespace

const char* RiskInputLabel(RiskInput input)
{
    switch (input) {
        case RiskInput::Investment:
            return "Investment per MW";
        case RiskInput::OmCost:
            return "O&M cost per kWh";
        case RiskInput::ElecPrice:
            return "Electricity price per kWh";
        case RiskInput::MakeUpCost:
            return "Make-up cost per well";
        case RiskInput::CapacityFactor:
            return "Capacity factor";
        case RiskInput::WellOutput:
            return "Well output q0 (MW)";
        case RiskInput::DeclineRate:
            return "Decline rate D";
        case RiskInput::SuccessRate:
            return "Success rate s";
    }
    return "";
}

// These strings end up in the CSV header and the JSON, so changing one changes what readers of
// that output must look for.
const char* RiskInputKey(RiskInput input)
{
    switch (input) {
        case RiskInput::Investment:
            return "investmentMUSDPerMW";
        case RiskInput::OmCost:
            return "omCostUSDPerKWh";
        case RiskInput::ElecPrice:
            return "electricityPriceUSDPerKWh";
        case RiskInput::MakeUpCost:
            return "makeUpCostMUSDPerWell";
        case RiskInput::CapacityFactor:
            return "capacityFactor";
        case RiskInput::WellOutput:
            return "steamField.wellOutputMW";
        case RiskInput::DeclineRate:
            return "steamField.declineRate";
        case RiskInput::SuccessRate:
            return "steamField.successRate";
    }
    return "";
}

// The reference points into the document: assigning to it changes the input, and it must not
// outlive the document.
std::string& InputText(ProjectDocument& document, RiskInput input)
{
    switch (input) {
        case RiskInput::Investment:
            return document.investment.value;
        case RiskInput::OmCost:
            return document.omCost.value;
        case RiskInput::ElecPrice:
            return document.elecPrice.value;
        case RiskInput::MakeUpCost:
            return document.makeUpCost.value;
        case RiskInput::CapacityFactor:
            return document.capacityFactor;
        case RiskInput::WellOutput:
            return document.steamField.wellOutputMW;
        case RiskInput::DeclineRate:
            return document.steamField.declineRate;
        case RiskInput::SuccessRate:
            break;
    }
    return document.steamField.successRate;
}

const std::string& InputText(const ProjectDocument& document, RiskInput input)
{
    // The cast only lets the other overload choose the field; nothing is written, and the result
    // is const again.
    return InputText(const_cast<ProjectDocument&>(document), input);
}

FigureRange* OwnRange(RiskVariations& variations, RiskInput input)
{
    switch (input) {
        case RiskInput::CapacityFactor:
            return &variations.capacityFactor;
        case RiskInput::WellOutput:
            return &variations.wellOutput;
        case RiskInput::DeclineRate:
            return &variations.declineRate;
        case RiskInput::SuccessRate:
            return &variations.successRate;
        // Callers must check for nullptr unless they have already ruled out the four value rows.
        default:
            return nullptr;
    }
}

const FigureRange* OwnRange(const RiskVariations& variations, RiskInput input)
{
    return OwnRange(const_cast<RiskVariations&>(variations), input);
}

FigureRange WellOutputRange(const ProjectDocument& document)
{
    try {
        // A q0 of 5 gives 4 and 6. A text that cannot be read throws, and the catch turns that
        // into an empty range.
        const long double q0 = ReadFigure(document.steamField.wellOutputMW);
        return {FigureText(q0 * 0.8L), FigureText(q0 * 1.2L)};
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<VariedInput> ResolveVariations(const ProjectDocument& document, const RiskVariations& variations)
{
    // The return type is spelled out so that the pair holds references to the texts, not copies.
    // They stay valid because document and variations outlive the loop.
    const auto limits = [&](RiskInput input) -> std::pair<const std::string&, const std::string&> {
        switch (input) {
            case RiskInput::Investment:
                return {document.investment.min, document.investment.max};
            case RiskInput::OmCost:
                return {document.omCost.min, document.omCost.max};
            case RiskInput::ElecPrice:
                return {document.elecPrice.min, document.elecPrice.max};
            case RiskInput::MakeUpCost:
                return {document.makeUpCost.min, document.makeUpCost.max};
            default:
                break;
        }
        // The value rows have returned above, so OwnRange is not null here. A new input needs a
        // case in this switch or in OwnRange.
        const FigureRange& own = *OwnRange(variations, input);
        return {own.low, own.high};
    };
    std::vector<VariedInput> varied;
    for (int i = 0; i < kRiskInputCount; ++i) {
        const RiskInput input = kRiskInputs[i];
        const Shape shape = variations.shapes[i];
        // Skipped before its texts are read, so a held input with an unreadable limit does not
        // stop the run.
        if (shape == Shape::Held) continue;
        const auto [lowText, highText] = limits(input);
        const double first = ReadFigure(lowText);
        const double second = ReadFigure(highText);
        // Limits typed the wrong way round are swapped, which std::clamp needs, as its lower bound
        // must not exceed the upper.
        const double low = std::min(first, second);
        const double high = std::max(first, second);
        // A value of 12 with limits 5 and 9 gets the mode 9.
        const double mode = std::clamp(ReadFigure(InputText(document, input)), low, high);
        varied.push_back({input, shape, low, mode, high});
    }
    return varied;
}

long double DrawnFigure(const VariedInput& input, long double unit)
{
    const long double low = input.low;
    const long double high = input.high;
    const long double span = high - low;
    if (input.shape != Shape::Triangular || span == 0) return low + unit * span;
    const long double mode = input.mode;
    // The mode's cumulative share is (mode - low) / span; both sides are multiplied by span to
    // spare the division. With low 0, mode 4 and high 8, unit 0.125 gives 1 < 4 and so sqrt(1 * 4)
    // = 2, while unit 0.875 takes the upper side: 8 - sqrt(0.125 * 8 * 4) = 6.
    if (unit * span < mode - low) return low + std::sqrt(unit * span * (mode - low));
    return high - std::sqrt((1 - unit) * span * (high - mode));
}

std::string FigureText(long double figure) { return FormatGeneral(StoreDouble(figure)); }

}  // namespace ventaro
