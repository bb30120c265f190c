#pragma once
// The tornado: each varied input alone at its low and at its high end (as the window would show
// that figure beside its slider), every other input as the document has it.
#include <string>
#include <vector>

#include "ProjectDocument.h"
#include "RiskInputs.h"
#include "Scenario.h"

namespace ventaro {

enum class RateKind { Project, Exploration };

struct TornadoEnd {
    std::string text;     // the input's text at this end
    ScenarioRates rates;  // NaN rates where there is no rate; a failed end has its message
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

double RateOf(const ScenarioRates& rates, RateKind kind);

Tornado RunTornado(const ProjectDocument& document, const std::vector<VariedInput>& inputs);

// Widest swing first (|rate at high - rate at low|); a row with an end without a rate leads, as
// its swing has no bound. Equal swings keep the inputs' order.
std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, RateKind kind);

}  // namespace ventaro
