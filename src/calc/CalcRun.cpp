#include "CalcRun.h"

#include <QCommandLineParser>

#include "BatchRun.h"
#include "CalcError.h"
#include "CalcOptions.h"
#include "ErrorMessage.h"
#include "ProjectFile.h"
#include "ResultsExport.h"
#include "RiskJson.h"
#include "Scenario.h"
#include "SweepRun.h"

namespace ventaro {
namespace {

constexpr const char* kProgram = "ventaro-calc";

int UsageError(const CalcStreams& streams, const QString& message)
{
    streams.err.write((QString(kProgram) + ": " + message + '\n').toUtf8());
    return kExitUsageError;
}

// The file (or the start-up defaults) with every --set laid over it in order.
ProjectReadResult BaseProject(const CalcRequest& request)
{
    ProjectReadResult read;
    if (request.file.isEmpty())
        read.document = DefaultProject();
    else
        read = ReadProjectFile(request.file);
    for (const QString& setting : request.settings) {
        if (!read.document) break;
        read = SetProjectKey(setting, *read.document);
    }
    return read;
}

int RunOnce(const ProjectDocument& document, OutputFormat format, const CalcStreams& streams)
{
    const ScenarioResult result = RunScenario(document);
    if (!result.ok()) {
        streams.err.write(QByteArray::fromStdString(result.error) + '\n');
        return kExitCalculationError;
    }
    switch (format) {
        case OutputFormat::Text:
            streams.out.write(ResultsText(result));
            break;
        case OutputFormat::Json:
            streams.out.write(ResultsJson(result) + '\n');
            break;
        case OutputFormat::Csv:
            streams.out.write(CashFlowCsv(result));
            break;
    }
    return kExitOk;
}

int RunRisk(const ProjectDocument& document, const CalcRequest& request, const CalcStreams& streams)
{
    try {
        const DrawPlan plan = MakeDrawPlan(document, RiskVariations{}, request.seed, *request.riskDraws);
        streams.out.write(RiskReportJson(*RunRiskAnalysis(plan, request.hurdle)));
        return kExitOk;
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
    if (!parser.parse(arguments)) return UsageError(streams, parser.errorText());
    QString error;
    const std::optional<CalcRequest> request = ReadCalcRequest(parser, error);
    if (!request) return UsageError(streams, error);
    if (request->help) {
        streams.out.write(parser.helpText().toUtf8());
        return kExitOk;
    }
    if (request->version) {
        streams.out.write(QByteArray(kProgram) + ' ' + VENTARO_VERSION + '\n');
        return kExitOk;
    }

    const ProjectReadResult base = BaseProject(*request);
    if (!base.document) return UsageError(streams, base.error.message);
    if (request->batch) {
        RunBatch(*base.document, streams.in, streams.out);
        return kExitOk;
    }
    if (!request->sweeps.isEmpty()) return RunSweepCommand(*base.document, *request, streams);
    if (request->riskDraws) return RunRisk(*base.document, *request, streams);
    return RunOnce(*base.document, request->format, streams);
}

}  // namespace ventaro
