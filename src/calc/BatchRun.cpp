/*
 * Runs a batch of cases from one byte stream to another. RunBatch cuts the input into lines and
 * hands each to BatchCaseResult, which lays it over the base, computes it and answers in JSON
 * whether it worked or not. Results gather in one buffer that is written in blocks, so output
 * order is input order.
 */
#include "BatchRun.h"

#include <cerrno>

#include "FinanceRun.h"
#include "JsonText.h"
#include "ProjectFile.h"
#include "ResultsExport.h"
#include "Scenario.h"

namespace ventaro {
namespace {

// 65536 bytes: the size of one read, and the amount of waiting results that brings on a write.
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
    const ScenarioResult result = RunScenarioWithSchedule(*read.document);
    if (!result.ok()) return ErrorLine(result.error);
    const FinanceAttempt finance = TryFinanceOf(result, *read.document);
    if (!finance.error.empty()) return ErrorLine(finance.error);
    return ResultsJson(result, finance.result ? &finance.result->figures : nullptr);
}

std::optional<StreamFault> RunBatch(const ProjectDocument& base, QIODevice& in, QIODevice& out)
{
    QByteArray pending;
    qint64 lineNumber = 0;
    const auto runCase = [&](QByteArray line) {
        // Input with CRLF line ends loses the CR here. An empty line between others is still a
        // case, which keeps result rows in step with input lines.
        if (line.endsWith('\r')) line.chop(1);
        pending += BatchCaseResult(line, base, ++lineNumber);
        pending += '\n';
    };
    // Read as bytes in pieces, not line by line as C strings, so that a NUL is part of its line.
    QByteArray unread;
    QByteArray piece(kFlushBytes, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 count = in.isOpen() ? in.read(piece.data(), piece.size()) : -1;
        if (count < 0) {
            // Taken before WriteAll, whose own system calls could change errno. If that write
            // fails too, its fault is the one returned.
            const StreamFault fault = ReadFault(in);
            if (const auto written = WriteAll(out, pending)) return written;
            return fault;
        }
        if (count == 0) break;  // the end
        unread.append(piece.constData(), count);
        qsizetype start = 0;
        for (qsizetype end; (end = unread.indexOf('\n', start)) >= 0; start = end + 1)
            runCase(unread.sliced(start, end - start));
        // Keeps the unfinished line for the next read: "ab\ncd" runs "ab", leaves start at 3 and
        // keeps "cd".
        unread.remove(0, start);
        if (pending.size() >= kFlushBytes) {
            if (const auto fault = WriteAll(out, pending)) return fault;
            pending.resize(0);  // keeps its buffer for the next cases
        }
    }
    if (!unread.isEmpty()) runCase(unread);  // the last line needs no line end
    return WriteAll(out, pending);
}

}  // namespace ventaro
