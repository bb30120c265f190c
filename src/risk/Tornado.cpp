#include "Tornado.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ventaro {
namespace {

TornadoEnd RunEnd(ProjectDocument document, RiskInput input, double figure)
{
    TornadoEnd end{FigureText(figure), {}};
    InputText(document, input) = end.text;
    end.rates = RunScenarioRates(document);
    if (!end.rates.error.empty())
        end.rates.projectIRR = end.rates.explorationIRR = std::numeric_limits<double>::quiet_NaN();
    return end;
}

double Swing(const TornadoRow& row, RateKind kind)
{
    const double swing = std::fabs(RateOf(row.high.rates, kind) - RateOf(row.low.rates, kind));
    return std::isnan(swing) ? std::numeric_limits<double>::infinity() : swing;
}

}  // namespace

double RateOf(const ScenarioRates& rates, RateKind kind)
{
    return kind == RateKind::Project ? rates.projectIRR : rates.explorationIRR;
}

Tornado RunTornado(const ProjectDocument& document, const std::vector<VariedInput>& inputs)
{
    Tornado tornado;
    tornado.base = RunScenarioRates(document);
    for (const VariedInput& input : inputs)
        tornado.rows.push_back({input.input, RunEnd(document, input.input, input.low),
                                RunEnd(document, input.input, input.high)});
    return tornado;
}

std::vector<TornadoRow> SortedBySwing(std::vector<TornadoRow> rows, RateKind kind)
{
    std::stable_sort(rows.begin(), rows.end(), [kind](const TornadoRow& a, const TornadoRow& b) {
        return Swing(a, kind) > Swing(b, kind);
    });
    return rows;
}

}  // namespace ventaro
