#include "RiskInputs.h"

#include <algorithm>
#include <cmath>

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
    }
    return "";
}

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
    }
    return "";
}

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
            break;
    }
    return document.capacityFactor;
}

const std::string& InputText(const ProjectDocument& document, RiskInput input)
{
    return InputText(const_cast<ProjectDocument&>(document), input);
}

std::vector<VariedInput> ResolveVariations(const ProjectDocument& document, const RiskVariations& variations)
{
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
            case RiskInput::CapacityFactor:
                break;
        }
        return {variations.capacityFactorLow, variations.capacityFactorHigh};
    };
    std::vector<VariedInput> varied;
    for (int i = 0; i < kRiskInputCount; ++i) {
        const RiskInput input = kRiskInputs[i];
        const Shape shape = variations.shapes[i];
        if (shape == Shape::Held) continue;
        const auto [lowText, highText] = limits(input);
        const double first = ReadFigure(lowText);
        const double second = ReadFigure(highText);
        const double low = std::min(first, second);
        const double high = std::max(first, second);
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
    if (unit * span < mode - low) return low + std::sqrt(unit * span * (mode - low));
    return high - std::sqrt((1 - unit) * span * (high - mode));
}

std::string FigureText(long double figure) { return FormatGeneral(StoreDouble(figure)); }

}  // namespace ventaro
