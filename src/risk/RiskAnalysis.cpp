/*
 * Runs the tornado and the draws of one plan and condenses them into a report. RunRiskAnalysis
 * moves the plan and then the draws into the report, summarises each kept outcome against the
 * threshold ThresholdOf gives it, and counts the failures per message. The summaries may run on
 * threads of their own, each reading the shared draws and writing its own member of the report.
 * The remaining functions pick figures out of a finished report or relate a hurdle to the
 * document's discount rate.
 */
#include "RiskAnalysis.h"

#include <limits>
#include <thread>
#include <utility>

#include "CalcError.h"
#include "HurdleNpv.h"
#include "InvestorMetrics.h"
#include "numtext.h"

namespace ventaro {
namespace {

// The rates of the draws that did not fail.
std::vector<double> CountedRates(const std::vector<double>& rates, const std::vector<DrawFailure>& failures)
{
    // Walks rates and failures side by side, which needs the failures ascending and without
    // repeats, as CollectFailures leaves them. With five rates and failures at 1 and 3, the rates
    // at 0, 2 and 4 remain. A NaN from a draw that did not fail stays in.
    std::vector<double> counted;
    counted.reserve(rates.size() - failures.size());
    auto failure = failures.begin();
    for (size_t index = 0; index < rates.size(); ++index) {
        if (failure != failures.end() && failure->index == static_cast<int64_t>(index)) {
            ++failure;
            continue;
        }
        counted.push_back(rates[index]);
    }
    return counted;
}

// The target DSCR the document's finance view states; NaN where it is no number.
double TargetDSCR(const ProjectDocument& document)
{
    // Without finance settings the default ones supply the text. An unreadable target costs only
    // its own chance, not the whole report.
    try {
        return StoreDouble(ParseReal(document.finance.value_or(FinanceSettings{}).targetDSCR));
    } catch (const CalcError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// The threshold whose chance each outcome's statistics give.
double ThresholdOf(Outcome outcome, double hurdle, const ProjectDocument& document)
{
    switch (outcome) {
        case Outcome::ProjectRate:
        case Outcome::ExplorationRate:
        case Outcome::EquityRate:
            return hurdle;
        case Outcome::MinDSCR:
            return TargetDSCR(document);
        case Outcome::ProjectNpv:
        case Outcome::ExplorationNpv:
        case Outcome::ScheduleNpv:
            return 0;
        case Outcome::BreakEvenPrice:
        case Outcome::ScheduleBreakEvenPrice:
            break;
    }
    // Prices have no threshold; NaN makes their chance NaN while their percentiles and mean still
    // stand.
    return std::numeric_limits<double>::quiet_NaN();
}

// For a report and a const report alike.
template <typename Report>
auto& StatisticsIn(Report& report, Outcome outcome)
{
    switch (outcome) {
        case Outcome::ProjectRate:
            return report.project;
        case Outcome::ExplorationRate:
            return report.exploration;
        case Outcome::ProjectNpv:
            return report.projectNpv;
        case Outcome::ExplorationNpv:
            return report.explorationNpv;
        case Outcome::ScheduleNpv:
            return report.scheduleNpv;
        case Outcome::ScheduleBreakEvenPrice:
            return report.scheduleBreakEvenPrice;
        case Outcome::EquityRate:
            return report.equityRate;
        case Outcome::MinDSCR:
            return report.minDSCR;
        case Outcome::BreakEvenPrice:
            break;
    }
    return report.breakEvenPrice;
}

// NaN when the hurdle could not discount: then no draw says anything by its NPV.
double ShareReaching(const std::vector<uint8_t>& reached, RateKind kind)
{
    int64_t count = 0;
    for (const uint8_t bits : reached) {
        // One draw with this bit settles the whole share as NaN. Otherwise each draw, failed or
        // not, counts in the denominator: 3 of 4 draws reaching gives 0.75.
        if (bits & kNoHurdleNpv) return std::numeric_limits<double>::quiet_NaN();
        if (bits & HurdleBit(kind)) ++count;
    }
    return reached.empty() ? std::numeric_limits<double>::quiet_NaN()
                           : static_cast<double>(count) / static_cast<double>(reached.size());
}

}  // namespace

std::optional<RiskReport> RunRiskAnalysis(DrawPlan plan, double hurdle, const RunControl& control)
{
    RiskReport report;
    report.plan = std::move(plan);
    report.hurdle = hurdle;
    report.targetDSCR = TargetDSCR(report.plan.document);
    // The tornado is not given the control, so a cancel first takes effect in RunDraws.
    report.tornado = RunTornado(report.plan.document, report.plan.inputs);
    std::optional<DrawResults> draws = RunDraws(report.plan, hurdle, control);
    if (!draws) return std::nullopt;
    report.draws = std::move(*draws);
    const DrawResults& results = report.draws;
    report.failed = static_cast<int64_t>(results.failures.size());
    // Captures the report by reference, so the summaries must be joined before it is returned. No
    // two outcomes share a member of the report, so they need no lock.
    const auto summarise = [&report, &results, hurdle](Outcome outcome) {
        const std::vector<double>& values = ValuesOf(results, outcome);
        const double threshold = ThresholdOf(outcome, hurdle, report.plan.document);
        // Without failures the values are summarised where they lie: no copy of a million doubles.
        StatisticsIn(report, outcome) =
            results.failures.empty()
                ? SummariseRates(values, threshold)
                : SummariseRates(CountedRates(values, results.failures), threshold, report.failed);
    };
    // Each outcome's sort is its own: side by side they no longer follow the draws on one core (a
    // million draws' five sorts took a third of the draws' time on 15 cores).
    std::vector<std::thread> summaries;
    // A run asked for one thread summarises in place; any other setting starts a thread per kept
    // outcome.
    for (const Outcome outcome : KeptOutcomes(report.plan.document)) {
        if (control.threads == 1)
            summarise(outcome);
        else
            summaries.emplace_back(summarise, outcome);
    }
    for (std::thread& summary : summaries) summary.join();
    report.projectNpvAtHurdleProbability = ShareReaching(results.npvAtHurdle, RateKind::Project);
    report.explorationNpvAtHurdleProbability = ShareReaching(results.npvAtHurdle, RateKind::Exploration);
    for (const std::string& message : results.messages) report.errors.push_back({message, 0});
    // errors was just filled in the order of messages, so a failure's message number also indexes
    // errors. The counts add up to report.failed.
    for (const DrawFailure& failure : results.failures)
        ++report.errors[static_cast<size_t>(failure.message)].count;
    return report;
}

// An outcome the run did not keep gives its untouched zeros, not NaN, so KeptOutcomes tells
// whether the figures mean anything.
const RateStatistics& StatisticsOf(const RiskReport& report, Outcome outcome)
{
    return StatisticsIn(report, outcome);
}

const RateStatistics& StatisticsOf(const RiskReport& report, RateKind kind)
{
    return StatisticsOf(report, OutcomeOf(Metric::RateOfReturn, kind));
}

double NpvAtHurdleProbability(const RiskReport& report, RateKind kind)
{
    return kind == RateKind::Project ? report.projectNpvAtHurdleProbability
                                     : report.explorationNpvAtHurdleProbability;
}

double ProjectHurdle(const ProjectDocument& document) { return ReadDiscountRate(document.discountRate); }

bool IsProjectHurdle(double hurdle, const ProjectDocument& document)
{
    try {
        // Exact equality, meant for a hurdle that came from the same reading of the text; a NaN
        // hurdle or an unreadable rate gives false.
        return hurdle == ProjectHurdle(document);
    } catch (const CalcError&) {
        return false;
    }
}

}  // namespace ventaro
