#pragma once
// The figures a risk analysis reads off each draw and each tornado end, and how a view picks one.
// Rates of return are fractions per year; NPVs M USD at the document's discount rate and
// discounting; the break-even price USD per kWh (the project flow's only). NaN where there is none.
// The project NPV and break-even price on the steam field's yearly schedule are kept only where
// the document asks for that schedule.
#include <array>
#include <vector>

#include "Scenario.h"

namespace ventaro {

// The flow: the project's, or the one left after exploration funding.
enum class RateKind { Project, Exploration };

// What a view offers to show.
enum class Metric { RateOfReturn, Npv, BreakEvenPrice, ScheduleNpv, ScheduleBreakEvenPrice, EquityRate, MinDSCR };

enum class Outcome {
    ProjectRate,
    ExplorationRate,
    ProjectNpv,
    ExplorationNpv,
    BreakEvenPrice,
    ScheduleNpv,
    ScheduleBreakEvenPrice,
    EquityRate,  // the finance view's equity rate of return, real
    MinDSCR      // the finance view's lowest DSCR
};
// The outcomes every run keeps.
inline constexpr int kOutcomeCount = 5;
inline constexpr std::array<Outcome, kOutcomeCount> kOutcomes = {
    Outcome::ProjectRate, Outcome::ExplorationRate, Outcome::ProjectNpv, Outcome::ExplorationNpv,
    Outcome::BreakEvenPrice};
// Those kept besides where the document asks for the steam field's schedule.
inline constexpr std::array<Outcome, 2> kScheduleOutcomes = {Outcome::ScheduleNpv,
                                                             Outcome::ScheduleBreakEvenPrice};

// Those kept besides where the document uses the finance view.
inline constexpr std::array<Outcome, 2> kFinanceOutcomes = {Outcome::EquityRate, Outcome::MinDSCR};

bool KeepsScheduleOutcomes(const ProjectDocument& document);
bool KeepsFinanceOutcomes(const ProjectDocument& document);
// kOutcomes, then kScheduleOutcomes and kFinanceOutcomes where the document keeps them.
std::vector<Outcome> KeptOutcomes(const ProjectDocument& document);

// The project flow's outcome for the metrics that only it has, whatever the flow.
Outcome OutcomeOf(Metric metric, RateKind flow);
bool HasExplorationFigure(Metric metric);

double OutcomeValue(const ScenarioRates& rates, Outcome outcome);
double RateOf(const ScenarioRates& rates, RateKind kind);

// A run that failed part way keeps no figure, so it counts in none of the statistics.
void ClearFigures(ScenarioRates& rates);

}  // namespace ventaro
