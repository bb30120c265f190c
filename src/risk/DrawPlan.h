#pragma once
// The draws of a Monte Carlo run: the document they vary, the inputs varied and how, the seed and
// the count. Draw i is a pure function of the plan and i, so a plan's draws can be computed on any
// thread, in any order, and again later (the CSV export recomputes the texts instead of holding them).
#include <cstdint>
#include <string>
#include <vector>

#include "ProjectDocument.h"
#include "RiskInputs.h"

namespace ventaro {

inline constexpr int64_t kMaxDraws = 1'000'000;

struct DrawPlan {
    ProjectDocument document;
    std::vector<VariedInput> inputs;
    uint64_t seed = 1;
    int64_t count = 0;
};

// Throws CalcError when a varied input's text is no number, std::invalid_argument for a count
// outside 1..kMaxDraws.
DrawPlan MakeDrawPlan(const ProjectDocument& document, const RiskVariations& variations, uint64_t seed,
                      int64_t count);

// The text of varied input k (an index into plan.inputs) in draw `index`.
std::string DrawText(const DrawPlan& plan, size_t k, int64_t index);

// Writes draw `index`'s texts into `document`, a copy of plan.document (only the varied texts change).
void LayDraw(const DrawPlan& plan, int64_t index, ProjectDocument& document);

}  // namespace ventaro
