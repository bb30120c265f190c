/*
 * Copies the few figures a report needs out of a full RiskReport, leaving the draws behind.
 */
#include "RiskSummary.h"

namespace ventaro {
namespace {

FlowRisk FlowOf(const RiskReport& report, RateKind kind)
{
    const RateStatistics& s = StatisticsOf(report, kind);
    // Filled by position: the order must match FlowRisk's fields, which are all doubles.
    return {s.p10, s.p50, s.p90, s.mean, s.hurdleProbability, NpvAtHurdleProbability(report, kind)};
}

}  // namespace

RiskSummary SummaryOf(const RiskReport& report)
{
    return {report.plan.document, report.plan.count, report.plan.seed, report.hurdle, report.failed,
            FlowOf(report, RateKind::Project), FlowOf(report, RateKind::Exploration)};
}

}  // namespace ventaro
