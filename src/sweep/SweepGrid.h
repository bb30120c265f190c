#pragma once
// A sweep's grid: one or two inputs, each over its steps, every other input as the project has
// it. Cell k of an a x b grid takes step k / b of the first input and step k % b of the second, so
// the first input varies slowest. Each step is a decimal text (DecimalSteps.h). No Qt.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProjectDocument.h"
#include "SweepInputs.h"

namespace ventaro {

inline constexpr int kMinSweepSteps = 2;
inline constexpr int kMaxSweepSteps = 500;
inline constexpr int kMaxSweepAxes = 2;

// A refused sweep; the message names the field and what is wrong with it.
struct SweepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the user asks for one input.
struct SweepRange {
    std::string key;   // the project format's key
    std::string from;  // decimal texts
    std::string to;
    int steps = 0;
};

struct SweepAxis {
    const SweepInput* input = nullptr;
    std::vector<std::string> texts;  // one per step
};

struct SweepPlan {
    ProjectDocument document;  // every input not swept
    std::vector<SweepAxis> axes;
    int64_t CellCount() const;
    // The step of axis `axis` that cell `index` takes.
    int StepOf(int64_t index, int axis) const;
    // The document of cell `index`: the swept texts laid over `document`.
    void LayCell(int64_t index, ProjectDocument& cell) const;
};

// Checks a range and computes its steps; `field` names the input in messages. Throws SweepError.
SweepAxis MakeSweepAxis(const SweepRange& range, const std::string& field);
// The whole grid, each input named in messages by its key (the command line) or by its label
// (the window). Throws SweepError.
SweepPlan MakeSweepPlan(const ProjectDocument& document, const std::vector<SweepRange>& ranges,
                        bool namedByLabel = false);

}  // namespace ventaro
