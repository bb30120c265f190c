#pragma once
// ventaro-calc --batch: one JSON object per input line, each a partial project laid over a base,
// and one JSON result per line in the same order. A case that fails, or a line that is no JSON
// object, gives {"error": "..."} on its line and the run goes on. Lines are bytes: a NUL or any
// other byte in one makes it a case like the others.
#include <QByteArray>
#include <QIODevice>

#include <optional>

#include "ProjectDocument.h"
#include "StreamFault.h"

namespace ventaro {

// The result line of one case (no line end); `lineNumber` counts from 1 and names it in messages.
QByteArray BatchCaseResult(const QByteArray& line, const ProjectDocument& base, qint64 lineNumber);

// Every line of `in` until its end, each result written to `out` followed by "\n". Stops at the
// first stream that fails, with the results of the lines read before it written.
std::optional<StreamFault> RunBatch(const ProjectDocument& base, QIODevice& in, QIODevice& out);

}  // namespace ventaro
