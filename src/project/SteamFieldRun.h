#pragma once
// The steam field of a project document: the plant's capacity, capacity factor, commercial period
// and make-up well cost read from the document's texts as the project calculation reads them, the
// steam field's settings read and checked, and the schedule run. Shared by the command line and
// the Steam Field tab. No Qt.
#include <atomic>
#include <optional>
#include <string>

#include "ProjectDocument.h"
#include "SteamFieldSchedule.h"

namespace ventaro {

struct SteamFieldRun {
    std::optional<SteamFieldSchedule> schedule;
    std::string error;  // one sentence naming the field; empty when there is a schedule
};

// A `cancelled` flag that turns true stops the run with ScheduleCancelled.
SteamFieldRun RunSteamField(const ProjectDocument& document, const std::atomic<bool>* cancelled = nullptr);

// What the schedule takes from the project, read from the document. Throws SteamFieldError.
SteamFieldProject SteamFieldProjectOf(const ProjectDocument& document);

}  // namespace ventaro
