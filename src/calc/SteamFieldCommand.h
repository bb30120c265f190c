#pragma once
// ventaro-calc --steam-field: the project's steam-field schedule and totals as text, JSON or the
// CSV of the yearly table. A bad steam-field or plant input is a calculation error (status 1).
#include "CalcOptions.h"
#include "CalcRun.h"
#include "ProjectDocument.h"

namespace ventaro {

int RunSteamFieldCommand(const ProjectDocument& document, OutputFormat format, const CalcStreams& streams);

}  // namespace ventaro
