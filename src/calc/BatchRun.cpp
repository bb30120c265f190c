#include "BatchRun.h"

#include "JsonText.h"
#include "ProjectFile.h"
#include "ResultsExport.h"
#include "Scenario.h"

namespace ventaro {
namespace {

constexpr qsizetype kFlushBytes = 1 << 16;

QByteArray ErrorLine(const std::string& message)
{
    QByteArray out = "{\"error\":";
    AppendJsonString(out, message);
    out += '}';
    return out;
}

}  // namespace

QByteArray BatchCaseResult(const QByteArray& line, const ProjectDocument& base, qint64 lineNumber)
{
    const ProjectReadResult read = ParseProjectCase(line, base, "line " + QString::number(lineNumber));
    if (!read.document) return ErrorLine(read.error.message.toStdString());
    const ScenarioResult result = RunScenario(*read.document);
    if (!result.ok()) return ErrorLine(result.error);
    return ResultsJson(result);
}

void RunBatch(const ProjectDocument& base, QIODevice& in, QIODevice& out)
{
    QByteArray pending;
    qint64 lineNumber = 0;
    for (;;) {
        QByteArray line = in.readLine();
        if (line.isEmpty()) break;  // the end: every line read holds at least its "\n"
        ++lineNumber;
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        pending += BatchCaseResult(line, base, lineNumber);
        pending += '\n';
        if (pending.size() >= kFlushBytes) {
            out.write(pending);
            pending.clear();
        }
    }
    out.write(pending);
}

}  // namespace ventaro
