#include "RiskAnalysis.h"

#include <utility>

namespace ventaro {
namespace {

// The rates of the draws that did not fail.
std::vector<double> CountedRates(const std::vector<double>& rates, const std::vector<DrawFailure>& failures)
{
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

}  // namespace

std::optional<RiskReport> RunRiskAnalysis(DrawPlan plan, double hurdle, const RunControl& control)
{
    RiskReport report;
    report.plan = std::move(plan);
    report.hurdle = hurdle;
    report.tornado = RunTornado(report.plan.document, report.plan.inputs);
    std::optional<DrawResults> draws = RunDraws(report.plan, control);
    if (!draws) return std::nullopt;
    report.draws = std::move(*draws);
    const DrawResults& results = report.draws;
    report.failed = static_cast<int64_t>(results.failures.size());
    report.project =
        SummariseRates(CountedRates(results.projectRates, results.failures), hurdle, report.failed);
    report.exploration =
        SummariseRates(CountedRates(results.explorationRates, results.failures), hurdle, report.failed);
    for (const std::string& message : results.messages) report.errors.push_back({message, 0});
    for (const DrawFailure& failure : results.failures)
        ++report.errors[static_cast<size_t>(failure.message)].count;
    return report;
}

const RateStatistics& StatisticsOf(const RiskReport& report, RateKind kind)
{
    return kind == RateKind::Project ? report.project : report.exploration;
}

}  // namespace ventaro
