#pragma once
// A whole risk analysis of one document: the tornado, then the Monte Carlo draws and what they
// say for each outcome (Outcomes.h): both rates of return, both NPVs and the break-even price,
// and where the document asks for the steam field's schedule its NPV and break-even price.
// The window and the command line both run this, so they give the same figures for the same
// inputs and seed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DrawPlan.h"
#include "MonteCarlo.h"
#include "ProjectDocument.h"
#include "RateStatistics.h"
#include "RiskInputs.h"
#include "Tornado.h"

namespace ventaro {

inline constexpr int64_t kDefaultDraws = 10'000;
inline constexpr int64_t kMinDraws = 100;  // the smallest run the window and the command line offer
inline constexpr uint64_t kDefaultSeed = 1;

struct ErrorCount {
    std::string message;
    int64_t count;
};

struct RiskReport {
    DrawPlan plan;
    double hurdle = 0;  // fraction per year
    Tornado tornado;
    DrawResults draws;
    RateStatistics project;  // the rates of return
    RateStatistics exploration;
    RateStatistics projectNpv;  // its chance: NPV >= 0 at the document's discount rate
    RateStatistics explorationNpv;
    RateStatistics breakEvenPrice;  // no chance (NaN)
    // As projectNpv and breakEvenPrice on the steam field's schedule; all zero unless kept.
    RateStatistics scheduleNpv;
    RateStatistics scheduleBreakEvenPrice;
    // The finance view's, where the document uses it: the equity's real rate of return (its chance:
    // at or above the hurdle) and the lowest DSCR (its chance: at or above the target DSCR, a
    // draw without debt service never). All zero unless kept.
    RateStatistics equityRate;
    RateStatistics minDSCR;
    double targetDSCR = 0;  // as the document's finance view states it; NaN where it is no number
    // Share of all draws whose flow's NPV at the hurdle rate is >= 0 (failed draws do not reach it);
    // NaN for a hurdle the discounting cannot take.
    double projectNpvAtHurdleProbability = 0;
    double explorationNpvAtHurdleProbability = 0;
    std::vector<ErrorCount> errors;  // failed draws by message, in the order first met
    int64_t failed = 0;
};

// The hurdle a run measures the rates against unless the user gives another: the project's
// discount rate, as the Value page and the sweep measure against it. Throws CalcError for a rate
// that is no number (the messages of any other input).
double ProjectHurdle(const ProjectDocument& document);
// Whether `hurdle` is the document's discount rate, so a run can say which hurdle it used.
bool IsProjectHurdle(double hurdle, const ProjectDocument& document);

// The hurdle is a fraction per year. nullopt when cancelled.
std::optional<RiskReport> RunRiskAnalysis(DrawPlan plan, double hurdle, const RunControl& control = {});

const RateStatistics& StatisticsOf(const RiskReport& report, Outcome outcome);
// Of the flow's rate of return.
const RateStatistics& StatisticsOf(const RiskReport& report, RateKind kind);
double NpvAtHurdleProbability(const RiskReport& report, RateKind kind);

}  // namespace ventaro
