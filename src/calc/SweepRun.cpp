#include "SweepRun.h"

#include <optional>

#include "StreamFault.h"
#include "SweepRunner.h"
#include "SweepTable.h"

namespace ventaro {
namespace {

// "capacityMW=40:80:9" as a range; SweepError when it is not of that shape.
SweepRange ReadRange(const QString& argument)
{
    const qsizetype equals = argument.indexOf('=');
    const QStringList parts = argument.mid(equals + 1).split(':');
    // The position is -1 without an equals sign and 0 with an empty key; both are refused.
    if (equals <= 0 || parts.size() != 3)
        throw SweepError(argument.toStdString() + ": expected KEY=FROM:TO:STEPS, such as capacityMW=40:80:9");
    SweepRange range{argument.left(equals).toStdString(), parts[0].toStdString(), parts[1].toStdString(), 0};
    bool ok = false;
    // Only the form is checked here: a whole number outside the limits passes this function.
    range.steps = parts[2].trimmed().toInt(&ok);
    if (!ok)
        throw SweepError(range.key + ": the steps must be a whole number from " + std::to_string(kMinSweepSteps) +
                         " to " + std::to_string(kMaxSweepSteps) + ", not \"" + parts[2].toStdString() + '"');
    return range;
}

}  // namespace

int RunSweepCommand(const ProjectDocument& base, const CalcRequest& request, const CalcStreams& streams)
{
    try {
        std::vector<SweepRange> ranges;
        for (const QString& argument : request.sweeps) ranges.push_back(ReadRange(argument));
        const SweepPlan plan = MakeSweepPlan(base, ranges);
        const SweepSlice slice = ShardOf(plan, request.shard.first, request.shard.second);
        const bool csv = request.format == OutputFormat::Csv;
        // The header goes first, once the run has passed its memory check. A write that fails ends
        // the run with the system's reason.
        std::optional<StreamFault> fault;
        bool headerDue = csv && request.shard.first == 1;
        const auto writeHeader = [&] {
            if (headerDue && !fault) fault = WriteAll(streams.out, SweepCsvHeader(plan));
            headerDue = false;
            return !fault;
        };
        // Each worker writes its own cells' rows; this thread only puts them out, in order.
        const SweepTableFormat format = csv ? SweepTableFormat::Csv : SweepTableFormat::JsonLines;
        StreamSweep(
            plan, slice, {},
            [&plan, format](int64_t first, const SweepCell* begin, const SweepCell* end) {
                return SweepRows(plan, first, begin, end, format).toStdString();
            },
            [&](const std::string& piece) {
                if (!writeHeader()) return false;
                fault = WriteAll(streams.out, QByteArray::fromRawData(piece.data(), static_cast<qsizetype>(piece.size())));
                return !fault;
            });
        writeHeader();
        if (fault) return Finish(streams, fault, kExitOk);
        return kExitOk;
    } catch (const SweepError& error) {
        streams.err.write("ventaro-calc: --sweep " + QByteArray(error.what()) + '\n');
        return kExitUsageError;
    }
}

}  // namespace ventaro
