#include "InputWarnings.h"

#include "model.h"

namespace ventaro {

QStringList InputWarnings(const ProjectState& state)
{
    QStringList warnings;
    // The capacity is in kW once the cash flow is built; its sign is the same.
    if (state.Capacity < 0) warnings << QStringLiteral("the capacity is negative");
    if (state.CapacityFactor > 1) warnings << QStringLiteral("the capacity factor is above 1");
    if (state.TaxRate > 1) warnings << QStringLiteral("the tax rate is above 1 (0.34 is 34 percent)");
    if (state.ExpPortion > 1) warnings << QStringLiteral("the portion of profit for exploration is above 1");
    return warnings;
}

}  // namespace ventaro
