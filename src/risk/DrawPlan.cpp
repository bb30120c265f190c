#include "DrawPlan.h"

#include <stdexcept>

#include "LatinHypercube.h"

namespace ventaro {

DrawPlan MakeDrawPlan(const ProjectDocument& document, const RiskVariations& variations, uint64_t seed,
                      int64_t count)
{
    if (count < 1 || count > kMaxDraws) throw std::invalid_argument("The number of draws is out of range");
    DrawPlan plan{document, ResolveVariations(document, variations), seed, count};
    // Every draw copies the document; the pinned cases take no part in it.
    plan.document.scenarios.clear();
    return plan;
}

std::string DrawText(const DrawPlan& plan, size_t k, int64_t index)
{
    const VariedInput& input = plan.inputs[k];
    // Keyed by the input itself, so switching another input on or off leaves this one's draws alone.
    const uint64_t key = DrawKey(plan.seed, static_cast<int>(input.input));
    return FigureText(DrawnFigure(input, UnitDraw(key, index, plan.count)));
}

void LayDraw(const DrawPlan& plan, int64_t index, ProjectDocument& document)
{
    for (size_t k = 0; k < plan.inputs.size(); ++k)
        InputText(document, plan.inputs[k].input) = DrawText(plan, k, index);
}

}  // namespace ventaro
