/*
 * Runs FinanceOf and turns a thrown standard exception into the view's message, so a caller tests
 * `result` instead of catching.
 */
#include "FinanceView.h"

#include <exception>

#include "FinanceInputs.h"
#include "FinanceRun.h"

namespace ventaro {

FinanceView ComputeFinanceView(const ScenarioResult& result, const ProjectDocument& document)
{
    FinanceView view;
    try {
        view.result = FinanceOf(result, document);
    } catch (const FinanceError& error) {
        // This handler stands first because the general one has no field to pass on.
        view.error = error.what();
        view.field = error.field;
    } catch (const std::exception& error) {
        view.error = error.what();
    }
    return view;
}

}  // namespace ventaro
