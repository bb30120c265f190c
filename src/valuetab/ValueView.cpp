/*
 * Computes everything the page shows in one pass, with a single set of factors for metrics, curves
 * and schedule. It runs on a worker thread, so failures are caught and handed back as text in the
 * view.
 */
#include "ValueView.h"

#include "CalcError.h"
#include "ErrorMessage.h"
#include "SteamFieldValue.h"

namespace ventaro {

ValueView ComputeValueView(const ScenarioResult& result, const ProjectDocument& document, double rate)
{
    ValueView view;
    const Discounting discounting = document.discounting;
    try {
        const DArray factors = DiscountFactors(rate, discounting, result.state.TotalYears);
        view.metrics = ComputeValueMetrics(result.state, result.exploration, rate, discounting, factors);
        view.flows = CumulativeFlowsOf(result, view.metrics, factors);
        view.withSchedule = document.steamField.useSchedule;
        if (view.withSchedule) {
            // A refused steam-field input leaves the uniform figures standing.
            try {
                view.metrics.schedule = SteamFieldScheduleValue(document, result.state, factors, discounting);
            } catch (const CalcError& error) {
                // withSchedule stays true with no schedule in the metrics, so the table still
                // shows that column. Anything other than a CalcError goes on to the outer catch
                // and stops the whole view.
                view.scheduleError = error.what();
            }
        }
    } catch (...) {
        view.error = CaughtErrorMessage();
    }
    return view;
}

}  // namespace ventaro
