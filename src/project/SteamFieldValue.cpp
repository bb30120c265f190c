/*
 * Chains the steam-field run, the overlay on the project's yearly parts and the valuation.
 */
#include "SteamFieldValue.h"

#include "CalcError.h"
#include "SteamFieldParts.h"
#include "SteamFieldRun.h"

namespace ventaro {

ScheduleValue SteamFieldScheduleValue(const ProjectDocument& document, const ProjectState& state,
                                      const DArray& factors, Discounting discounting)
{
    const SteamFieldRun run = RunSteamField(document);
    // Turns the returned message back into an exception, and must come before the schedule is
    // dereferenced below.
    if (!run.schedule) throw CalcError(run.error);
    const YearlyParts parts =
        WithSteamFieldSchedule(ProjectYearlyParts(state), *run.schedule, state.Duration);
    return ComputeScheduleValue(parts, state, factors, discounting);
}

}  // namespace ventaro
