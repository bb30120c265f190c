#pragma once
// The pinned cases of a project with their results, recomputed from their inputs by the scenario
// runner (results are never stored, so a reopened file gives them bit for bit), and the steps
// that change the pins. No Qt.
#include <string>
#include <vector>

#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

struct PinnedCase {
    std::string name;
    ProjectDocument inputs;
    ScenarioResult result;  // result.error holds the message of a case that no longer calculates
};

std::vector<PinnedCase> RunPinnedCases(const std::vector<PinnedScenario>& pins);

// "Scenario N", N the first number from the count of pins + 1 that no pin is named after.
std::string NextPinName(const std::vector<PinnedScenario>& pins);

// Adds the document's inputs (without its pins) as the last pin.
void PinCurrentCase(ProjectDocument& document, const std::string& name);

// `pin` opened as the project: its inputs with the project's pins, so opening one loses none.
ProjectDocument CaseAsProject(const ProjectDocument& project, std::size_t pin);

}  // namespace ventaro
