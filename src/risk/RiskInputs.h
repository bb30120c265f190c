#pragma once
// The inputs a risk analysis varies and how: the four value rows between their Min and Max texts;
// the capacity factor and the steam field's well output q0, decline rate D and success rate s
// between a low and a high text of their own. A varied figure is laid into the document as the
// text the window would show for it, so every draw runs the model exactly as the window would
// for that text. No Qt.
#include <array>
#include <string>
#include <vector>

#include "ProjectDocument.h"

namespace ventaro {

enum class RiskInput {
    Investment,
    OmCost,
    ElecPrice,
    MakeUpCost,
    CapacityFactor,
    WellOutput,
    DeclineRate,
    SuccessRate
};
inline constexpr int kRiskInputCount = 8;
inline constexpr std::array<RiskInput, kRiskInputCount> kRiskInputs = {
    RiskInput::Investment,     RiskInput::OmCost,     RiskInput::ElecPrice,   RiskInput::MakeUpCost,
    RiskInput::CapacityFactor, RiskInput::WellOutput, RiskInput::DeclineRate, RiskInput::SuccessRate};

// Held: the input keeps the document's text. Triangular: its mode is the document's value.
enum class Shape { Held, Triangular, Uniform };

struct FigureRange {
    std::string low;
    std::string high;
};

// The value rows vary unless held; the inputs with ranges of their own are held unless asked for.
struct RiskVariations {
    std::array<Shape, kRiskInputCount> shapes{Shape::Triangular, Shape::Triangular, Shape::Triangular,
                                              Shape::Triangular, Shape::Held,       Shape::Held,
                                              Shape::Held,       Shape::Held};
    FigureRange capacityFactor{"0.85", "1"};
    FigureRange wellOutput{"4", "6"};  // MW; the window starts it at WellOutputRange of its project
    FigureRange declineRate{"0.02", "0.08"};
    FigureRange successRate{"0.6", "1"};
};

// The range of an input that has one of its own; nullptr for a value row, whose limits are its
// Min and Max fields.
FigureRange* OwnRange(RiskVariations& variations, RiskInput input);
const FigureRange* OwnRange(const RiskVariations& variations, RiskInput input);

// 20 % either side of the document's q0; both empty while its text is no number.
FigureRange WellOutputRange(const ProjectDocument& document);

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
// The project file's key of the input ("investmentMUSDPerMW", ..., "capacityFactor",
// "steamField.wellOutputMW"): for the CSV's header and the command line's JSON.
const char* RiskInputKey(RiskInput input);

// The text of the document that the input sets: a value row's value, the capacity factor, or a
// steam-field input.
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
