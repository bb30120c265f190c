#include "SweepRun.h"

#include <algorithm>

#include "SweepRunner.h"
#include "SweepTable.h"

namespace ventaro {
namespace {

constexpr std::size_t kRowsPerWrite = 4096;

// "capacityMW=40:80:9" as a range; SweepError when it is not of that shape.
SweepRange ReadRange(const QString& argument)
{
    const qsizetype equals = argument.indexOf('=');
    const QStringList parts = argument.mid(equals + 1).split(':');
    if (equals <= 0 || parts.size() != 3)
        throw SweepError(argument.toStdString() + ": expected KEY=FROM:TO:STEPS, such as capacityMW=40:80:9");
    SweepRange range{argument.left(equals).toStdString(), parts[0].toStdString(), parts[1].toStdString(), 0};
    bool ok = false;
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
        const std::optional<std::vector<SweepCell>> cells = RunSweep(plan, slice);
        const bool csv = request.format == OutputFormat::Csv;
        if (csv && request.shard.first == 1) streams.out.write(SweepCsvHeader(plan));
        const SweepCell* const all = cells->data();
        for (std::size_t first = 0; first < cells->size(); first += kRowsPerWrite) {
            const std::size_t end = std::min(first + kRowsPerWrite, cells->size());
            streams.out.write(SweepRows(plan, slice.begin + static_cast<int64_t>(first), all + first, all + end,
                                        csv ? SweepTableFormat::Csv : SweepTableFormat::JsonLines));
        }
        return kExitOk;
    } catch (const SweepError& error) {
        streams.err.write("ventaro-calc: --sweep " + QByteArray(error.what()) + '\n');
        return kExitUsageError;
    }
}

}  // namespace ventaro
