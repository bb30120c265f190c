#pragma once
// The figures a risk analysis reads off each draw and each tornado end, and how a view picks one.
// Rates of return are fractions per year; NPVs M USD at the document's discount rate and
// discounting; the break-even price USD per kWh (the project flow's only). NaN where there is none.
#include <array>

#include "Scenario.h"

namespace ventaro {

// The flow: the project's, or the one left after exploration funding.
enum class RateKind { Project, Exploration };

// What a view offers to show.
enum class Metric { RateOfReturn, Npv, BreakEvenPrice };

enum class Outcome { ProjectRate, ExplorationRate, ProjectNpv, ExplorationNpv, BreakEvenPrice };
inline constexpr int kOutcomeCount = 5;
inline constexpr std::array<Outcome, kOutcomeCount> kOutcomes = {
    Outcome::ProjectRate, Outcome::ExplorationRate, Outcome::ProjectNpv, Outcome::ExplorationNpv,
    Outcome::BreakEvenPrice};

// The break-even price whatever the flow, as there is only the project's.
Outcome OutcomeOf(Metric metric, RateKind flow);

double OutcomeValue(const ScenarioRates& rates, Outcome outcome);
double RateOf(const ScenarioRates& rates, RateKind kind);

// A run that failed part way keeps no figure, so it counts in none of the statistics.
void ClearFigures(ScenarioRates& rates);

}  // namespace ventaro
