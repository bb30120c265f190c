#pragma once
// ventaro-calc --sweep: the grid's cells laid over the project, run on every core, and written as
// the tidy table (SweepTable.h), only the slice of --shard I/N when given. Shards in order,
// concatenated, are the whole output byte for byte: only the first carries the CSV header.
#include "CalcOptions.h"
#include "CalcRun.h"
#include "ProjectDocument.h"

namespace ventaro {

int RunSweepCommand(const ProjectDocument& base, const CalcRequest& request, const CalcStreams& streams);

}  // namespace ventaro
