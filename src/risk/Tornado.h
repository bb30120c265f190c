#pragma once
// The tornado: each varied input alone at its low and at its high end (as the window would show
// that figure beside its slider), every other input as the document has it. Each end has the
// figures on the steam field's schedule where the document asks for them.
#include <string>
#include <vector>

#include "Outcomes.h"
#include "ProjectDocument.h"
#include "RiskInputs.h"
#include "Scenario.h"

namespace ventaro {

struct TornadoEnd {
    std::string text;     // the input's text at this end
    ScenarioRates rates;  // NaN figures where there are none; a failed end has its message and no figure
};

struct TornadoRow {
    RiskInput input;
    TornadoEnd low;
    TornadoEnd high;
};

struct Tornado {
    ScenarioRates base;
    std::vector<TornadoRow> rows;  // in the order of the varied inputs
};

Tornado RunTornado(const ProjectDocument& document, const std::vector<VariedInput>& inputs);

// Widest swing of the outcome first (|value at high - value at low|); a row with an end without a
// value leads, as its swing has no bound. Equal swings keep the inputs' order.
std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, Outcome outcome);
// By the swing of the flow's rate of return.
std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, RateKind kind);

}  // namespace ventaro
