#pragma once
// The investor's figures with the steam field's yearly schedule: the document's steam field run
// on its own texts, its make-up cost and energy laid over the parts of a finished project
// calculation (SteamFieldParts.h), and the project flow rebuilt and valued on them
// (ScheduleValue.h). A steam-field input that is refused throws CalcError "Steam field: <field>:
// <what it must be>". No Qt.
#include "ProjectDocument.h"
#include "ScheduleValue.h"

namespace ventaro {

ScheduleValue SteamFieldScheduleValue(const ProjectDocument& document, const ProjectState& state,
                                      const DArray& factors, Discounting discounting);

}  // namespace ventaro
