/*
 * Carries out one ventaro-calc run on the given streams and returns its exit status. RunCalc
 * parses the arguments, answers the requests that need no project, builds the base project and
 * passes it to the one mode asked for. Messages go to the error stream, and results go out through
 * WriteAll. Finish then turns a stream fault into the final status, so a mode's own status holds
 * only if its output was taken or the reader had left.
 */
#include "CalcRun.h"

#include <QCommandLineParser>

#include <cerrno>

#include "BatchRun.h"
#include "CalcError.h"
#include "CalcOptions.h"
#include "ErrorMessage.h"
#include "FinanceCommand.h"
#include "KeyList.h"
#include "ProjectFile.h"
#include "ResultsExport.h"
#include "RiskJson.h"
#include "Scenario.h"
#include "SteamFieldCommand.h"
#include "SweepRun.h"

namespace ventaro {
namespace {

constexpr const char* kProgram = "ventaro-calc";

int UsageError(const CalcStreams& streams, const QString& message)
{
    streams.err.write((QString(kProgram) + ": " + message + '\n').toUtf8());
    return kExitUsageError;
}

}  // namespace

// Outside the unnamed namespace because RunSweepCommand ends with it too.
int Finish(const CalcStreams& streams, const std::optional<StreamFault>& fault, int status)
{
    if (!fault) return status;
    // Piping into a program that stops early, such as head, ends here: the run keeps its own
    // status and prints no message. A fault in reading is reported whatever its errno.
    if (!fault->reading && fault->error == EPIPE) return status;  // the reader wanted no more
    const QString what = fault->reading ? "standard input could not be read"
                                        : "the results could not be written to standard output";
    streams.err.write((QString(kProgram) + ": " + what + " (" + fault->reason + ")\n").toUtf8());
    return kExitStreamError;
}

namespace {

int Write(const CalcStreams& streams, const QByteArray& bytes, int status = kExitOk)
{
    return Finish(streams, WriteAll(streams.out, bytes), status);
}

// The file (or the start-up defaults) with every --set laid over it in order.
ProjectReadResult BaseProject(const CalcRequest& request)
{
    // A file that cannot be read returns its own error, and the settings are then not tried.
    if (!request.file) return SetProjectKeys(request.settings, DefaultProject());
    const ProjectReadResult read = ReadProjectFile(*request.file);
    return read.document ? SetProjectKeys(request.settings, *read.document) : read;
}

// Computes the scenario and the finance figures before writing, so a failure in either leaves the
// output stream empty.
int RunOnce(const ProjectDocument& document, OutputFormat format, const CalcStreams& streams)
{
    const ScenarioResult result = RunScenarioWithSchedule(document);
    if (!result.ok()) {
        streams.err.write(QByteArray::fromStdString(result.error) + '\n');
        return kExitCalculationError;
    }
    const FinanceAttempt finance = TryFinanceOf(result, document);
    if (!finance.error.empty()) {
        streams.err.write(QByteArray::fromStdString(finance.error) + '\n');
        return FinanceStatus(finance);
    }
    // No error and no result together mean that there are no finance figures to show; the exports
    // then get a null pointer. The CSV is the cash flow alone and takes none.
    const FinanceFigures* figures = finance.result ? &finance.result->figures : nullptr;
    switch (format) {
        case OutputFormat::Text:
            return Write(streams, ResultsText(result, figures));
        case OutputFormat::Json:
            // ResultsJson ends without a line end, as batch mode needs, so it is added here.
            return Write(streams, ResultsJson(result, figures) + '\n');
        case OutputFormat::Csv:
            return Write(streams, CashFlowCsv(result));
    }
    return kExitOk;
}

int WriteSteamField(const ProjectDocument& document, OutputFormat format, const CalcStreams& streams)
{
    const SteamFieldOutput output = SteamFieldCommandOutput(document, format);
    if (!output.error.empty()) {
        streams.err.write(QByteArray::fromStdString(output.error) + '\n');
        return kExitCalculationError;
    }
    return Write(streams, output.bytes);
}

// Needs request.riskDraws to be set, which RunCalc checks before calling.
int RunRisk(const ProjectDocument& document, const CalcRequest& request, const CalcStreams& streams)
{
    try {
        const DrawPlan plan = MakeDrawPlan(document, RiskVariations{}, request.seed, *request.riskDraws);
        // Tests whether a hurdle was given, not its value, so "--hurdle 0" is used as 0 and does
        // not fall back to the project's rate.
        const double hurdle = request.hurdle ? *request.hurdle : ProjectHurdle(document);
        // The whole report is built before Write starts, so a CalcError leaves the output empty.
        return Write(streams, RiskReportJson(*RunRiskAnalysis(plan, hurdle)));
    } catch (const CalcError& error) {
        // A varied input's limit that is no number: the window reports the same.
        streams.err.write(QByteArray::fromStdString(ShownErrorText(error.what())) + '\n');
        return kExitCalculationError;
    }
}

}  // namespace

int RunCalc(const QStringList& arguments, const CalcStreams& streams)
{
    QCommandLineParser parser;
    AddCalcOptions(parser);
    // parse() and not process(), which would end the whole program on a bad option instead of
    // returning a status.
    if (!parser.parse(arguments)) return UsageError(streams, parser.errorText());
    QString error;
    const std::optional<CalcRequest> request = ReadCalcRequest(parser, error);
    if (!request) return UsageError(streams, error);
    // These three answer before the project is read, so a bad FILE or --set does not stop them.
    if (request->help) return Write(streams, parser.helpText().toUtf8());
    if (request->keys) return Write(streams, KeyListText());
    if (request->version) return Write(streams, QByteArray(kProgram) + ' ' + VENTARO_VERSION + '\n');

    const ProjectReadResult base = BaseProject(*request);
    if (!base.document) return UsageError(streams, base.error.message);
    // Cases that fail have their error on their own output line and leave the status at 0; only a
    // stream fault changes it. ReadCalcRequest has refused any two modes together, so the order of
    // these branches decides nothing.
    if (request->batch) return Finish(streams, RunBatch(*base.document, streams.in, streams.out), kExitOk);
    if (!request->sweeps.isEmpty()) return RunSweepCommand(*base.document, *request, streams);
    if (request->riskDraws) return RunRisk(*base.document, *request, streams);
    if (request->steamField) return WriteSteamField(*base.document, request->format, streams);
    if (request->finance) {
        const FinanceCommandOutput output = FinanceCommand(*base.document, request->format);
        if (!output.error.isEmpty()) streams.err.write(output.error);
        // After a failure `out` is empty, and the call passes on the status 1 or 2.
        return Write(streams, output.out, output.status);
    }
    return RunOnce(*base.document, request->format, streams);
}

}  // namespace ventaro
