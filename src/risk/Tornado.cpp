/*
 * Runs the scenario once as the document stands and twice for each varied input, at its low and
 * high end. Rows keep the inputs' order until SortedBySwing arranges a copy for one outcome.
 */
#include "Tornado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ventaro {
namespace {

TornadoEnd RunEnd(ProjectDocument document, RiskInput input, double figure)
{
    TornadoEnd end{FigureText(figure), {}};
    // The document is this call's own copy, so the change reaches no other end.
    InputText(document, input) = end.text;
    end.rates = RunScenarioRatesWithSchedule(document);
    if (!end.rates.error.empty()) ClearFigures(end.rates);
    return end;
}

double Swing(const TornadoRow& row, Outcome outcome)
{
    const double swing =
        std::fabs(OutcomeValue(row.high.rates, outcome) - OutcomeValue(row.low.rates, outcome));
    // Infinity puts the row first, and it also keeps NaN out of the sort, whose comparison needs a
    // consistent order.
    return std::isnan(swing) ? std::numeric_limits<double>::infinity() : swing;
}

}  // namespace

Tornado RunTornado(const ProjectDocument& document, const std::vector<VariedInput>& inputs)
{
    Tornado tornado;
    tornado.base = RunScenarioRatesWithSchedule(document);
    for (const VariedInput& input : inputs)
        tornado.rows.push_back({input.input, RunEnd(document, input.input, input.low),
                                RunEnd(document, input.input, input.high)});
    return tornado;
}

std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, Outcome outcome)
{
    std::stable_sort(rows.begin(), rows.end(), [outcome](const TornadoRow& a, const TornadoRow& b) {
        return Swing(a, outcome) > Swing(b, outcome);
    });
    return rows;
}

std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, RateKind kind)
{
    return SortedBySwing(std::move(rows), OutcomeOf(Metric::RateOfReturn, kind));
}

}  // namespace ventaro
