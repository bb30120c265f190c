#pragma once
// The steam field's answer laid into the project's own make-up inputs: a uniform campaign's
// wells per campaign and years between campaigns (the closest or the never-short one), and the cost of one make-up well (a production
// well with its injection wells, to the thousand USD) as the make-up row's value. The value text
// is what the calculation reads; the row's slider moves to the position nearest it, and a limit
// that the cost passes moves out to it, so the row stays one a user could have set. No Qt.
#include <string>

#include "ProjectDocument.h"
#include "SteamFieldSchedule.h"

namespace ventaro {

struct AppliedCampaign {
    ProjectDocument document;
    std::string summary;  // "2 wells every 5 years at 7 M USD a well", for the status bar
};

// Throws SteamFieldError when the cost of a well with its injection wells is beyond a figure's range.
AppliedCampaign ApplySteamField(const ProjectDocument& document, const UniformCampaign& campaign,
                                const SteamFieldSchedule& schedule, long double injectorsPerProducer);

}  // namespace ventaro
