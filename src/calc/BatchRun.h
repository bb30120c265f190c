#pragma once
// ventaro-calc --batch: one JSON object per input line, each a partial project laid over a base,
// and one JSON result per line in the same order. A case that fails, or a line that is no JSON
// object, gives {"error": "..."} on its line and the run goes on.
#include <QByteArray>
#include <QIODevice>

#include "ProjectDocument.h"

namespace ventaro {

// The result line of one case (no line end); `lineNumber` counts from 1 and names it in messages.
QByteArray BatchCaseResult(const QByteArray& line, const ProjectDocument& base, qint64 lineNumber);

// Every line of `in` until its end, each result written to `out` followed by "\n".
void RunBatch(const ProjectDocument& base, QIODevice& in, QIODevice& out);

}  // namespace ventaro
