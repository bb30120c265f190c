#pragma once
// The inputs a risk analysis varies and how: the four value rows between their Min and Max texts,
// and the capacity factor between a low and a high text of its own. A varied figure is laid into
// the document as the text the window shows beside a slider, so every draw runs the model exactly
// as the window would for that text. No Qt.
#include <array>
#include <string>
#include <vector>

#include "ProjectDocument.h"

namespace ventaro {

enum class RiskInput { Investment, OmCost, ElecPrice, MakeUpCost, CapacityFactor };
inline constexpr int kRiskInputCount = 5;
inline constexpr std::array<RiskInput, kRiskInputCount> kRiskInputs = {
    RiskInput::Investment, RiskInput::OmCost, RiskInput::ElecPrice, RiskInput::MakeUpCost,
    RiskInput::CapacityFactor};

// Held: the input keeps the document's text. Triangular: its mode is the document's value.
enum class Shape { Held, Triangular, Uniform };

struct RiskVariations {
    std::array<Shape, kRiskInputCount> shapes{Shape::Triangular, Shape::Triangular, Shape::Triangular,
                                              Shape::Triangular, Shape::Held};
    std::string capacityFactorLow = "0.85";
    std::string capacityFactorHigh = "1";
};

// A varied input with its figures read: low <= mode <= high.
struct VariedInput {
    RiskInput input;
    Shape shape;
    double low;
    double mode;
    double high;
};

// "Investment per MW", ...: for captions and messages.
const char* RiskInputLabel(RiskInput input);
// The project file's key of the input ("investmentMUSDPerMW", ..., "capacityFactor"): for the
// CSV's header and the command line's JSON.
const char* RiskInputKey(RiskInput input);

// The text of the document that the input sets: a value row's value, or the capacity factor.
std::string& InputText(ProjectDocument& document, RiskInput input);
const std::string& InputText(const ProjectDocument& document, RiskInput input);

// The inputs that are not held, in the order of kRiskInputs, with their limits read as the window
// reads a limit field (to double) and ordered low to high; the mode is the document's value,
// kept inside the limits. Throws CalcError with the model's message for a text that is no number.
std::vector<VariedInput> ResolveVariations(const ProjectDocument& document, const RiskVariations& variations);

// The figure at `unit` in [0, 1) of the input's distribution (inverse of its cumulative share).
long double DrawnFigure(const VariedInput& input, long double unit);

// The text the window shows beside a slider for this figure: its general form once rounded to double.
std::string FigureText(long double figure);

}  // namespace ventaro
