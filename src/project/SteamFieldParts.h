#pragma once
// The project's yearly parts with the steam field's year-by-year make-up cost and energy in place
// of the uniform campaign's charges and the full-output energy: for the investor's figures "with
// the yearly schedule", beside those of the project's own inputs. Investment and O&M stay the
// project's. Commercial year t of the schedule is year construction + t; energy MWh becomes kWh.
// No Qt.
#include "SteamFieldSchedule.h"
#include "YearlyParts.h"

namespace ventaro {

YearlyParts WithSteamFieldSchedule(const YearlyParts& project, const SteamFieldSchedule& schedule,
                                   int32_t constructionYears);

}  // namespace ventaro
