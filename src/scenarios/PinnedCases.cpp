/*
 * Recomputes every pinned case and edits the pin list that sits inside the project document. A pin
 * itself holds a whole document, so pinning clears the copy's own list to stop nesting. Opening a
 * pin puts the project's list back.
 */
#include "PinnedCases.h"

#include <algorithm>

namespace ventaro {

std::vector<PinnedCase> RunPinnedCases(const std::vector<PinnedScenario>& pins)
{
    std::vector<PinnedCase> cases;
    cases.reserve(pins.size());
    for (const PinnedScenario& pin : pins) cases.push_back({pin.name, pin.inputs, RunScenario(pin.inputs)});
    return cases;
}

std::string NextPinName(const std::vector<PinnedScenario>& pins)
{
    // With pins "Scenario 1" and "Scenario 3" the search starts at 3, finds it taken and returns
    // "Scenario 4".
    for (std::size_t n = pins.size() + 1;; ++n) {
        const std::string name = "Scenario " + std::to_string(n);
        if (std::none_of(pins.begin(), pins.end(), [&name](const PinnedScenario& pin) { return pin.name == name; }))
            return name;
    }
}

void PinCurrentCase(ProjectDocument& document, const std::string& name)
{
    PinnedScenario pin{name, document};
    pin.inputs.scenarios.clear();
    document.scenarios.push_back(std::move(pin));
}

ProjectDocument CaseAsProject(const ProjectDocument& project, std::size_t pin)
{
    // at() throws std::out_of_range for an index past the last pin.
    ProjectDocument opened = project.scenarios.at(pin).inputs;
    opened.scenarios = project.scenarios;
    return opened;
}

}  // namespace ventaro
