/*
 * Runs the engine for one project and hands its results to Python. Each run follows the same path:
 * arguments are checked first, the engine works inside a block or a lambda that only stores
 * results and error texts in local variables, and Python exceptions and objects are made after it
 * has ended. Tables pass through CsvColumns and figures through JsonValue, except in RunProject,
 * which fills its dict directly from the result. RaiseInputError is relied on to throw, as the
 * lines after it use the result it guards.
 */
#include "Runs.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "CalcError.h"
#include "CsvTable.h"
#include "ErrorMessage.h"
#include "FinanceExport.h"
#include "FinanceRun.h"
#include "Errors.h"
#include "Interruptible.h"
#include "JsonValues.h"
#include "ProjectBinding.h"
#include "ProjectFile.h"
#include "ResultsDict.h"
#include "RiskAnalysis.h"
#include "RiskJson.h"
#include "Scenario.h"
#include "SteamFieldExport.h"
#include "SteamFieldRun.h"
#include "SweepRunner.h"
#include "SweepTable.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// Walks the dict in insertion order, which makes the first key the slowest to vary. The limits
// become text through SettingText, so 0.1 is swept as "0.1". A wrong shape or type raises
// ValueError or TypeError, not InputError.
std::vector<SweepRange> RangesOf(const py::dict& ranges)
{
    std::vector<SweepRange> out;
    for (const auto& [key, range] : ranges) {
        // The conversion also accepts a list such as [50, 100, 6], not only a tuple.
        const py::tuple parts = py::reinterpret_borrow<py::object>(range).cast<py::tuple>();
        if (parts.size() != 3) throw py::value_error("a sweep's range is (from, to, steps)");
        // True counts as an int in Python, so bool is excluded by name.
        if (!py::isinstance<py::int_>(parts[2]) || py::isinstance<py::bool_>(parts[2]))
            throw py::type_error("a sweep's steps are an int");
        out.push_back({key.cast<std::string>(), SettingText(parts[0]), SettingText(parts[1]), parts[2].cast<int>()});
    }
    return out;
}

// Slices count from 1: of eight, (1, 8) is the first and (8, 8) the last, while (0, 8) and (9, 8)
// are refused before ShardOf sees them.
SweepSlice SliceOf(const SweepPlan& plan, std::optional<std::pair<int, int>> shard)
{
    if (!shard) return WholeGrid(plan);
    const auto [index, count] = *shard;
    if (count < 1 || index < 1 || index > count)
        RaiseInputError("shard takes (I, N) with 1 <= I <= N, such as (2, 8), not (" + std::to_string(index) + ", " +
                        std::to_string(count) + ")");
    return ShardOf(plan, index, count);
}

}  // namespace

py::object RunProject(const ProjectDocument& document)
{
    std::optional<ScenarioResult> result;
    FinanceAttempt finance;
    {
        // Other Python threads can run while the engine works, so nothing in this block may touch
        // a Python object. The inner scope ends before the checks below because raising an
        // exception needs the GIL back.
        py::gil_scoped_release released;
        result = RunScenarioWithSchedule(document);
        if (result->ok() && document.finance) finance = TryFinanceOf(*result, document);
    }
    if (!result->ok()) RaiseInputError(result->error);
    if (document.finance && !finance.result) RaiseInputError(finance.error);
    // The pointer refers into the local `finance`, which outlives the call; null leaves the
    // finance member out.
    return ResultsDict(*result, finance.result ? &finance.result->figures : nullptr);
}

py::object ProFormaOfProject(const ProjectDocument& document)
{
    std::optional<ScenarioResult> run;
    FinanceAttempt finance;
    {
        py::gil_scoped_release released;
        run = RunScenario(document);
        // A failed run has nothing to finance, so the attempt is skipped, and the run's own error
        // is reported first.
        if (run->ok()) finance = TryFinanceOf(*run, document, true);
    }
    if (!run->ok()) RaiseInputError(run->error);
    if (!finance.result) RaiseInputError(finance.error);
    py::dict result;
    CsvColumns years({});
    years.ReadRows(ProFormaTable(finance.result->years), true);
    result["years"] = years.Table();
    result["finance"] = JsonValue(FinanceFiguresJson(finance.result->figures));
    return std::move(result);
}

py::object SweepProject(const ProjectDocument& document, const py::dict& ranges,
                        std::optional<std::pair<int, int>> shard, std::optional<int> threads)
{
    std::optional<SweepPlan> plan;
    // Only a SweepError becomes InputError here; the Python errors that RangesOf raises pass
    // through unchanged.
    try {
        plan = MakeSweepPlan(document, RangesOf(ranges));
    } catch (const SweepError& error) {
        RaiseInputError(error.what());
    }
    const SweepSlice slice = SliceOf(*plan, shard);
    CsvColumns table({"error"});
    // The columns are named once from the plan, before the first piece of rows arrives.
    table.ReadHeader(SweepCsvHeader(*plan));
    std::string refused;
    // The refusal is kept as text and raised only after RunInterruptibly has returned, so no
    // Python exception starts inside the lambda.
    RunInterruptibly([&](const std::atomic<bool>& cancelled) {
        SweepControl control;
        control.threads = threads.value_or(0);
        // Relaxed order is enough, since the flag announces nothing but itself: a worker only has
        // to see it eventually.
        control.cancelled = [&cancelled] { return cancelled.load(std::memory_order_relaxed); };
        // The workers write their cells' CSV rows; this thread reads them into the columns, in order.
        try {
            StreamSweep(
                *plan, slice, control,
                [&plan](int64_t first, const SweepCell* begin, const SweepCell* end) {
                    return SweepRows(*plan, first, begin, end, SweepTableFormat::Csv).toStdString();
                },
                [&table](const std::string& piece) {
                    // fromRawData makes no copy, so the array is valid only as long as `piece` is,
                    // and ReadRows must take what it needs before returning.
                    table.ReadRows(QByteArray::fromRawData(piece.data(), static_cast<qsizetype>(piece.size())));
                    return true;
                });
        } catch (const SweepError& error) {
            refused = error.what();
        }
    });
    if (!refused.empty()) RaiseInputError(refused);
    return table.Table();
}

py::object RiskOfProject(const ProjectDocument& document, int64_t draws, uint64_t seed, std::optional<double> hurdle,
                         std::optional<int> threads)
{
    if (draws < kMinDraws || draws > kMaxDraws)
        RaiseInputError("draws must be from " + std::to_string(kMinDraws) + " to " + std::to_string(kMaxDraws) +
                        ", not " + std::to_string(draws));
    // The seed is unsigned, so its upper half, from 2**63 on, has to be refused here; a negative
    // seed never gets this far.
    if (seed > static_cast<uint64_t>(INT64_MAX))
        RaiseInputError("the seed must be a whole number from 0 to 9223372036854775807, not " + std::to_string(seed));
    QByteArray json;
    std::string error;
    RunInterruptibly([&](const std::atomic<bool>& cancelled) {
        // The plan, the project's hurdle rate and the analysis are all inside the try, so a
        // CalcError from any of them ends as the same kind of InputError.
        try {
            const DrawPlan plan = MakeDrawPlan(document, RiskVariations{}, seed, draws);
            RunControl control;
            control.threads = threads.value_or(0);
            control.cancelled = [&cancelled] { return cancelled.load(std::memory_order_relaxed); };
            // The test is whether a rate was given, not whether it is non-zero: a hurdle of 0.0 is
            // used as it is, and only None falls back to the project's rate.
            const double rate = hurdle ? *hurdle : ProjectHurdle(document);
            if (const auto report = RunRiskAnalysis(plan, rate, control))
                json = RiskReportJson(*report);
        } catch (const CalcError& refused) {
            error = ShownErrorText(refused.what());  // as the calculator and the risk window say it
        }
    });
    if (!error.empty()) RaiseInputError(error);
    return JsonValue(json);
}

py::object SteamFieldOfProject(const ProjectDocument& document)
{
    SteamFieldRun run;
    CsvColumns years({"Short of demand"});
    QByteArray json;
    RunInterruptibly([&](const std::atomic<bool>& cancelled) {
        run = RunSteamField(document, &cancelled);
        // Without a schedule there is nothing to tabulate; the reason is in run.error and is
        // raised below.
        if (!run.schedule) return;
        years.ReadRows(SteamFieldTable(*run.schedule), true);
        json = SteamFieldJson(*run.schedule);
    });
    if (!run.schedule) RaiseInputError(run.error);
    py::dict result = JsonValue(json);
    result["years"] = years.Table();
    // The function returns the base type py::object, and the move passes on the reference that
    // `result` holds.
    return std::move(result);
}

py::dict ProjectKeyUnits()
{
    py::dict keys;
    for (const ProjectKey& key : ProjectKeys()) keys[py::str(key.key.toStdString())] = key.unit.toStdString();
    return keys;
}

}  // namespace ventaro::python
